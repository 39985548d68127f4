// Pop-up menu layout, choosing and drawing.
#include "kit/widgets/context_menu.h"

#include <algorithm>

#include "kit/pixels/blend.h"
#include "kit/pixels/corner_clip.h"
#include "kit/pixels/nine_slice.h"

namespace velmarin::kit {
namespace {

constexpr int kEdge = 4;          // between the frame and the items
constexpr int kItemHeight = 28;
constexpr int kSeparatorHeight = 9;
constexpr int kTextIndent = 26;   // room at the left, as menus leave for a mark
constexpr int kTextEnd = 30;
constexpr int kMinWidth = 132;
constexpr int kCornerRadius = 4;
constexpr Pixel kFrameColour = MakePixel(0xFF, 0xC8, 0xCC, 0xD2);
constexpr Pixel kFillColour = MakePixel(0xFF, 0xFF, 0xFF, 0xFF);
constexpr Pixel kSeparatorColour = MakePixel(0xFF, 0xE1, 0xE4, 0xE8);
// Text colours, 0x00BBGGRR.
constexpr std::uint32_t kTextColour = 0x202020;
constexpr std::uint32_t kCurrentTextColour = 0xFFFFFF;
constexpr std::uint32_t kDisabledTextColour = 0xA8A4A0;

// Separators are shorter rows than items, and ItemRect and ItemAt rely on this same height.
int HeightOf(const MenuItem& item) { return item.separator() ? kSeparatorHeight : kItemHeight; }

}  // namespace

void ContextMenu::Open(std::vector<MenuItem> items, int x, int y, const Rect& bounds, AdvanceCache& advances) {
  items_ = std::move(items);
  current_ = kNoItem;
  int width = kMinWidth, height = 2 * kEdge;
  for (const MenuItem& item : items_) {
    // Width is in 1/64 pixels, hence PixelsOf; a 70-pixel caption needs 26 + 70 + 30 = 126, below
    // 132, so the menu stays 132 wide, 140 with its edges.
    width = std::max(width, kTextIndent + PixelsOf(advances.Width(item.caption)) + kTextEnd);
    height += HeightOf(item);
  }
  width += 2 * kEdge;
  // The menu moves left or up to fit inside bounds: with bounds 800 wide, x = 750 and width 140, x
  // becomes 660; a menu larger than bounds is pinned to the bounds' left or top edge.
  x = std::max(bounds.x, std::min(x, bounds.right() - width));
  y = std::max(bounds.y, std::min(y, bounds.bottom() - height));
  place_ = {x, y, width, height};
}

// Rows are summed from the top on every call; index must be below items_.size().
Rect ContextMenu::ItemRect(std::size_t index) const {
  int y = kEdge;
  for (std::size_t i = 0; i < index; ++i) y += HeightOf(items_[i]);
  return {kEdge, y, place_.w - 2 * kEdge, HeightOf(items_[index])};
}

int ContextMenu::ItemAt(int x, int y) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (ItemRect(i).contains(x, y)) return items_[i].separator() ? kNoItem : static_cast<int>(i);
  return kNoItem;
}

bool ContextMenu::PointAt(int x, int y) {
  const int item = ItemAt(x, y);
  // The result says whether the chosen item changed, so the caller can repaint only then.
  if (item == current_) return false;
  current_ = item;
  return true;
}

void ContextMenu::Step(int direction) {
  const int count = static_cast<int>(items_.size());
  int at = current_;
  // At most count tries, so a menu with no enabled item, or no items, leaves current_ as it was.
  for (int tries = 0; tries < count; ++tries) {
    // Moving on wraps around: with 4 items, current 3 and direction +1, (3 + 1 + 4) % 4 = 0; with
    // no current item it starts at the first or the last.
    at = at == kNoItem ? (direction > 0 ? 0 : count - 1) : (at + direction + count) % count;
    const MenuItem& item = items_[static_cast<std::size_t>(at)];
    if (!item.separator() && item.enabled) {
      current_ = at;
      return;
    }
  }
}

void ContextMenu::Render(PixmapView picture, TextPainter* painter, AdvanceCache& advances,
                         const MenuLook& look) const {
  // The frame colour is filled everywhere, then a white inside one pixel smaller on each side is
  // laid over it, with a radius one less, leaving a one-pixel border.
  picture.fill(kFrameColour);
  ClipCorners(picture, kCornerRadius);
  if (picture.width > 2 && picture.height > 2) {
    Pixmap inside(picture.width - 2, picture.height - 2);
    inside.view().fill(kFillColour);
    ClipCorners(inside.view(), kCornerRadius - 1);
    CopyPixmap(picture, inside.view(), 1, 1, {1, 1, picture.width - 2, picture.height - 2});
  }
  const FontLine& line = advances.line();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const MenuItem& item = items_[i];
    const Rect r = ItemRect(i);
    if (item.separator()) {
      // A one-pixel line across the row's middle, 4 pixels in from each side.
      picture.fill({r.x + 4, r.y + r.h / 2, r.w - 8, 1}, kSeparatorColour);
      continue;
    }
    const bool current = static_cast<int>(i) == current_;
    // Only the current item gets a bar; a current item that is disabled takes the muted look.
    const SkinPicture* bar = current ? (item.enabled ? look.current : look.muted) : nullptr;
    if (bar && !bar->image.empty()) {
      Pixmap drawn(r.w, r.h);
      DrawNineSlice(bar->image.view(), bar->margins, drawn.view());
      BlendPixmap(picture, drawn.view(), r.x, r.y);
    }
    if (!painter) continue;
    const std::uint32_t colour =
        !item.enabled ? kDisabledTextColour : current && bar ? kCurrentTextColour : kTextColour;
    std::vector<int> glyph_x;
    advances.Places(item.caption, glyph_x);
    // The line is centred in the row: a 28-pixel row and an 18-pixel line start the text 5 pixels
    // down, clipped to the row.
    painter->DrawLine(picture, item.caption, glyph_x.data(), r.x + kTextIndent, r.y + (r.h - line.height) / 2,
                      advances.font(), colour, r);
  }
}

}  // namespace velmarin::kit
