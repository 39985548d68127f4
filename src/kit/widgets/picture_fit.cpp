// Display-mode geometry of the picture box.
#include "kit/widgets/picture_fit.h"

#include <algorithm>
#include <cstdint>

namespace velmarin::kit {
namespace {

// num / den rounded half up, for num >= 0 and den > 0; 64-bit so that a
// picture size times 1000 cannot overflow.
std::int64_t RoundDiv(std::int64_t num, std::int64_t den) { return (2 * num + den) / (2 * den); }

}  // namespace

Size ShrinkToFit(Size picture, Size area) {
  if (area.w <= 0 || area.h <= 0 || picture.w <= 0 || picture.h <= 0) return {};
  if (picture.w <= area.w && picture.h <= area.h) return picture;
  std::int64_t v = 0;
  if (picture.w > area.w) v = std::max(v, RoundDiv(std::int64_t{picture.w} * 1000, area.w));
  if (picture.h > area.h) v = std::max(v, RoundDiv(std::int64_t{picture.h} * 1000, area.h));
  return {static_cast<int>(RoundDiv(std::int64_t{picture.w} * 1000, v)),
          static_cast<int>(RoundDiv(std::int64_t{picture.h} * 1000, v))};
}

Rect PlacePicture(int mode, Size picture, const Rect& area) {
  switch (mode) {
    case 0:
      return {area.x, area.y, picture.w, picture.h};
    case 2: {
      const Size s = ShrinkToFit(picture, area.empty() ? Size{} : Size{area.w, area.h});
      // Rounding can leave the shrunk size a pixel over the area; C++ division
      // truncates toward zero, which keeps that offset at 0.
      return {area.x + (area.w - s.w) / 2, area.y + (area.h - s.h) / 2, s.w, s.h};
    }
    default:
      return area;
  }
}

}  // namespace velmarin::kit
