// A vertical scroll bar over rows of equal height: where its arrows, track
// and thumb lie, which part a point hits, and the first row a dragged thumb
// stands for. Pure geometry; the control draws and scrolls.
#pragma once

#include "base/rect.h"

namespace velmarin::kit {

enum class ScrollPart { None, Up, Down, PageUp, PageDown, Thumb };

struct ScrollBarGeometry {
  Rect up, down, track, thumb;
};

// The bar's parts in `bar`: the arrows `arrow_height` high at both ends, the
// track between them, and a thumb as long as the share of rows shown (at
// least `min_thumb`) at the place of `first` among `total` rows of which
// `visible` show at a time.
ScrollBarGeometry LayOutScrollBar(const Rect& bar, int arrow_height, int min_thumb, int total, int visible,
                                  int first);

ScrollPart ScrollPartAt(const ScrollBarGeometry& bar, int x, int y);

// The first row shown when the thumb's top lies at `thumb_top`: the row
// nearest to it, from 0 to total - visible.
int FirstRowAtThumb(const ScrollBarGeometry& bar, int total, int visible, int thumb_top);

}  // namespace velmarin::kit
