// The window's decoded skin images: each built-in asset decoded once while
// any control shows it, and shared read-only by every control that does.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "kit/pixels/pixmap.h"
#include "kit/widgets/services.h"
#include "runtime/definition.h"

namespace velmarin::kit {

// A decoded skin image. Controls only read it, so one decode serves them all;
// it lives as long as the last control that holds it.
class SkinImage {
 public:
  SkinImage() = default;
  explicit SkinImage(std::shared_ptr<const Pixmap> pixels) : pixels_(std::move(pixels)) {}

  bool empty() const { return !pixels_ || pixels_->empty(); }
  int width() const { return pixels_ ? pixels_->width() : 0; }
  int height() const { return pixels_ ? pixels_->height() : 0; }
  ConstPixmapView view() const { return pixels_ ? pixels_->view() : ConstPixmapView{}; }

 private:
  std::shared_ptr<const Pixmap> pixels_;
};

class SkinImages {
 public:
  SkinImages(runtime::AssetResolver assets, PictureDecoder* decoder) : assets_(assets), decoder_(decoder) {}
  SkinImages(const SkinImages&) = delete;
  SkinImages& operator=(const SkinImages&) = delete;

  // The first frame of the built-in asset `name`, decoded now unless a
  // control still holds it; empty when the asset is missing or does not decode.
  SkinImage Get(const char* name);

 private:
  // By the asset's bytes, which the resolver keeps for the program's life.
  // The cache holds no image itself: a skin no control shows any more goes.
  struct Entry {
    const unsigned char* data;
    std::size_t size;
    std::weak_ptr<const Pixmap> image;
  };

  runtime::AssetResolver assets_;
  PictureDecoder* decoder_;
  std::vector<Entry> entries_;
};

}  // namespace velmarin::kit
