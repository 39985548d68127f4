// Where a picture box puts its picture inside its picture rectangle, by
// display mode. Pure integer geometry, so the placement is exact and testable.
#pragma once

#include "base/rect.h"

namespace velmarin::kit {

struct Size {
  int w = 0, h = 0;
  bool operator==(const Size&) const = default;
};

// The size a picture is drawn at when shrunk to fit `area`, never enlarged.
// Per axis where the picture is larger, ratio = picture * 1000 / area rounded
// half up; the larger ratio v wins, and both axes become picture * 1000 / v
// rounded half up. A picture that fits keeps its size; an empty area gives 0 x 0.
Size ShrinkToFit(Size picture, Size area);

// The rectangle the picture is drawn into:
//   mode 0: natural size at the area's top-left corner (may reach past it);
//   mode 2: ShrinkToFit, centred, the offset half the difference truncated;
//   mode 1 and any other: the area itself (stretched).
Rect PlacePicture(int mode, Size picture, const Rect& area);

}  // namespace velmarin::kit
