// Scroll bar geometry.
#include "kit/widgets/scroll_bar.h"

#include <algorithm>

namespace velmarin::kit {

ScrollBarGeometry LayOutScrollBar(const Rect& bar, int arrow_height, int min_thumb, int total, int visible,
                                  int first) {
  ScrollBarGeometry g;
  // Arrows shrink to half the bar when the bar is too short, so the two never overlap; a bar 30
  // high with 20-pixel arrows gets arrows 15 high and a track 0 high.
  const int arrow = std::min(arrow_height, bar.h / 2);
  g.up = {bar.x, bar.y, bar.w, arrow};
  g.down = {bar.x, bar.bottom() - arrow, bar.w, arrow};
  g.track = {bar.x, bar.y + arrow, bar.w, std::max(0, bar.h - 2 * arrow)};
  const int hidden = std::max(0, total - visible);
  // With every row showing, or no rows at all, the thumb fills the whole track, which also keeps
  // the divisions below from dividing by zero.
  if (hidden == 0 || total <= 0) {
    g.thumb = g.track;
    return g;
  }
  // Done in 64 bits so that track height times rows cannot overflow; a 200-pixel track with 25 of
  // 100 rows visible gives a 50-pixel thumb.
  const long long share = static_cast<long long>(g.track.h) * visible / total;
  // The minimum thumb is capped at the track height so that the clamp's bounds stay in order.
  const int length = std::clamp(static_cast<int>(share), std::min(min_thumb, g.track.h), g.track.h);
  const int room = g.track.h - length;
  // `first` is clamped to 0..hidden, so the thumb runs from the track's top to its bottom less the
  // thumb; with room 150 and hidden 75, first 30 puts it 60 pixels down.
  const int top = static_cast<int>(static_cast<long long>(room) * std::clamp(first, 0, hidden) / hidden);
  g.thumb = {bar.x, g.track.y + top, bar.w, length};
  return g;
}

ScrollPart ScrollPartAt(const ScrollBarGeometry& bar, int x, int y) {
  if (bar.up.contains(x, y)) return ScrollPart::Up;
  if (bar.down.contains(x, y)) return ScrollPart::Down;
  if (bar.thumb.contains(x, y)) return ScrollPart::Thumb;
  if (!bar.track.contains(x, y)) return ScrollPart::None;
  // A point in the track but off the thumb pages toward the side of the thumb it lies on.
  return y < bar.thumb.y ? ScrollPart::PageUp : ScrollPart::PageDown;
}

int FirstRowAtThumb(const ScrollBarGeometry& bar, int total, int visible, int thumb_top) {
  const int hidden = std::max(0, total - visible);
  const int room = bar.track.h - bar.thumb.h;
  // No room means the thumb fills the track, and returning 0 avoids dividing by zero.
  if (hidden == 0 || room <= 0) return 0;
  const int offset = std::clamp(thumb_top - bar.track.y, 0, room);
  // Adding room / 2 before dividing rounds to the nearest row: with room 150, hidden 75 and offset
  // 61, (4575 + 75) / 150 gives row 31.
  return static_cast<int>((static_cast<long long>(offset) * hidden + room / 2) / room);
}

}  // namespace velmarin::kit
