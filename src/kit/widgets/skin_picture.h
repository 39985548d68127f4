// One picture of a skin, decoded for drawing, with its nine-slice margins and
// content insets.
#pragma once

#include "base/rect.h"
#include "kit/widgets/skin_images.h"
#include "runtime/definition.h"

namespace velmarin::kit {

struct SkinPicture {
  SkinImage image;  // empty when the asset is missing or does not decode
  Edges margins;
  Edges insets;  // kept even without an image: they belong to the layout
};

// The skin picture with the first frame of its built-in asset, from the window's images.
SkinPicture DecodeSkinPicture(const runtime::SkinPictureDef& def, SkinImages& images);

}  // namespace velmarin::kit
