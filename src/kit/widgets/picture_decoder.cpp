// Decoding every frame of a picture at once, for the small pictures that are
// kept whole (skins, icons).
#include "kit/widgets/services.h"

namespace velmarin::kit {

std::unique_ptr<DecodedPicture> PictureDecoder::Decode(const std::uint8_t* bytes, std::size_t size) {
  const std::unique_ptr<PictureSource> source = Open(bytes, size);
  if (!source) return nullptr;
  auto picture = std::make_unique<DecodedPicture>();
  for (std::size_t i = 0; i < source->frames(); ++i) {
    Pixmap pixels = source->DecodeFrame(i);
    if (pixels.empty()) break;
    picture->frames.push_back({std::move(pixels), source->delays()[i]});
  }
  if (picture->frames.empty()) return nullptr;
  picture->frame_count = source->frame_count() > 0 ? static_cast<int>(picture->frames.size()) : 0;
  return picture;
}

}  // namespace velmarin::kit
