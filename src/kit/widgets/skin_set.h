// Every picture of a skin value, decoded when the skin is set (each asset once per window).
#pragma once

#include <vector>

#include "kit/widgets/services.h"
#include "kit/widgets/skin_picture.h"
#include "runtime/definition.h"
#include "runtime/value.h"

namespace velmarin::kit {

// The skin a property value holds, or null.
const runtime::SkinDef* SkinOf(const runtime::PropertyValue& value);

// The skin's pictures in order; a picture whose asset is missing or does not
// decode keeps its place with an empty image.
std::vector<SkinPicture> DecodeSkin(const runtime::SkinDef* skin, SkinImages& images);

// Picture `index` when it has an image, else picture `fallback` when that
// has one, else null.
const SkinPicture* SkinPictureOr(const std::vector<SkinPicture>& pictures, std::size_t index,
                                 std::size_t fallback);

}  // namespace velmarin::kit
