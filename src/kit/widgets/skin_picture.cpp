// Skin pictures from the built-in assets.
#include "kit/widgets/skin_picture.h"

namespace velmarin::kit {

SkinPicture DecodeSkinPicture(const runtime::SkinPictureDef& def, SkinImages& images) {
  return {images.Get(def.asset), def.margins, def.insets};
}

}  // namespace velmarin::kit
