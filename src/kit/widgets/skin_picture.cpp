// Skin pictures from the built-in assets.
#include "kit/widgets/skin_picture.h"

#include <utility>

namespace velmarin::kit {

SkinPicture DecodeSkinPicture(const runtime::SkinPictureDef& def, runtime::AssetResolver assets,
                              PictureDecoder* decoder) {
  SkinPicture skin;
  skin.margins = def.margins;
  skin.insets = def.insets;
  if (assets == nullptr || decoder == nullptr || def.asset == nullptr) return skin;
  const runtime::AssetBytes bytes = assets(def.asset);
  if (bytes.data == nullptr || bytes.size == 0) return skin;
  std::unique_ptr<DecodedPicture> decoded = decoder->Decode(bytes.data, bytes.size);
  if (decoded && !decoded->frames.empty()) skin.image = std::move(decoded->frames.front().pixels);
  return skin;
}

}  // namespace velmarin::kit
