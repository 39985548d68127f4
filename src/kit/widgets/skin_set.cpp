// Decoding a whole skin.
#include "kit/widgets/skin_set.h"

namespace velmarin::kit {

const runtime::SkinDef* SkinOf(const runtime::PropertyValue& value) {
  // A value that holds anything but a skin pointer gives null, as does a null skin pointer held in
  // it.
  const auto* skin = std::get_if<const runtime::SkinDef*>(&value);
  return skin ? *skin : nullptr;
}

std::vector<SkinPicture> DecodeSkin(const runtime::SkinDef* skin, SkinImages& images) {
  std::vector<SkinPicture> pictures;
  if (skin == nullptr) return pictures;
  // One entry per picture definition, so the indices that callers pass to SkinPictureOr match the
  // skin's own picture indices.
  pictures.reserve(skin->pictures.size());
  for (const runtime::SkinPictureDef& def : skin->pictures)
    pictures.push_back(DecodeSkinPicture(def, images));
  return pictures;
}

const SkinPicture* SkinPictureOr(const std::vector<SkinPicture>& pictures, std::size_t index,
                                 std::size_t fallback) {
  // Tries `index`, then `fallback`; an index past the end or an empty image falls through to the
  // next candidate instead of failing.
  for (std::size_t i : {index, fallback})
    if (i < pictures.size() && !pictures[i].image.empty()) return &pictures[i];
  return nullptr;
}

}  // namespace velmarin::kit
