// One picture of a skin, decoded for drawing, with its nine-slice margins and
// content insets.
#pragma once

#include "base/rect.h"
#include "kit/pixels/pixmap.h"
#include "kit/widgets/services.h"
#include "runtime/definition.h"

namespace velmarin::kit {

struct SkinPicture {
  Pixmap image;  // empty when the asset is missing or does not decode
  Edges margins;
  Edges insets;  // kept even without an image: they belong to the layout
};

// Decodes the first frame of the skin picture's built-in asset.
SkinPicture DecodeSkinPicture(const runtime::SkinPictureDef& def, runtime::AssetResolver assets,
                              PictureDecoder* decoder);

}  // namespace velmarin::kit
