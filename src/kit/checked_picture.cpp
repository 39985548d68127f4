// The one-slot hand-over from a picture check to the picture box.
#include "kit/checked_picture.h"

#include <cstring>
#include <utility>

namespace velmarin::kit {

void CheckedPicture::Keep(const std::uint8_t* bytes, std::size_t size, std::unique_ptr<DecodedPicture> decoded) {
  bytes_.assign(bytes, bytes + size);
  decoded_ = std::move(decoded);
}

std::unique_ptr<DecodedPicture> CheckedPicture::Take(const std::uint8_t* bytes, std::size_t size) {
  std::unique_ptr<DecodedPicture> kept = std::move(decoded_);
  const bool same = kept && bytes != nullptr && size == bytes_.size() && std::memcmp(bytes, bytes_.data(), size) == 0;
  std::vector<std::uint8_t>().swap(bytes_);  // the copy's memory goes too
  return same ? std::move(kept) : nullptr;
}

}  // namespace velmarin::kit
