// Skin images decoded once per window.
#include "kit/widgets/skin_images.h"

#include <algorithm>
#include <utility>

namespace velmarin::kit {

SkinImage SkinImages::Get(const char* name) {
  if (assets_ == nullptr || decoder_ == nullptr || name == nullptr) return {};
  const runtime::AssetBytes bytes = assets_(name);
  if (bytes.data == nullptr || bytes.size == 0) return {};
  const auto same = [&](const Entry& e) { return e.data == bytes.data && e.size == bytes.size; };
  auto entry = std::find_if(entries_.begin(), entries_.end(), same);
  if (entry != entries_.end())
    if (std::shared_ptr<PendingImage> held = entry->image.lock()) return SkinImage(std::move(held));

  // The resolver's bytes stay for the program's life, as the work ahead needs.
  auto image = std::make_shared<PendingImage>(decoder_->OpenAhead(bytes.data, bytes.size));
  if (entry != entries_.end())
    entry->image = image;
  else
    entries_.push_back({bytes.data, bytes.size, image});
  return SkinImage(std::move(image));
}

}  // namespace velmarin::kit
