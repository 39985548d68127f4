// The window's decoded skin images: each built-in asset decoded once while
// any control shows it, and shared read-only by every control that does.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "kit/pixels/pixmap.h"
#include "kit/widgets/ahead.h"
#include "kit/widgets/services.h"
#include "runtime/definition.h"

namespace velmarin::kit {

// A skin image that is decoded ahead and waited for when it is first looked
// at, so that the controls of a loading window are made while their skins
// decode. Looked at only on the window's thread.
class PendingImage {
 public:
  explicit PendingImage(Ahead<OpenedPicture> opening) : opening_(std::move(opening)) {}

  const Pixmap& pixels() {
    if (!opening_.pending()) return pixels_;
    OpenedPicture opened = opening_.Take();  // the source goes once the frame is read
    pixels_ = !opened.first.empty() || !opened.first_decodes ? std::move(opened.first)
                                                              : opened.source->DecodeFrame(0);
    return pixels_;
  }

 private:
  Ahead<OpenedPicture> opening_;
  Pixmap pixels_;
};

// A decoded skin image. Controls only read it, so one decode serves them all;
// it lives as long as the last control that holds it.
class SkinImage {
 public:
  SkinImage() = default;
  explicit SkinImage(std::shared_ptr<PendingImage> image) : image_(std::move(image)) {}

  bool empty() const { return !image_ || image_->pixels().empty(); }
  int width() const { return image_ ? image_->pixels().width() : 0; }
  int height() const { return image_ ? image_->pixels().height() : 0; }
  ConstPixmapView view() const { return image_ ? image_->pixels().view() : ConstPixmapView{}; }

 private:
  std::shared_ptr<PendingImage> image_;
};

class SkinImages {
 public:
  SkinImages(runtime::AssetResolver assets, PictureDecoder* decoder) : assets_(assets), decoder_(decoder) {}
  SkinImages(const SkinImages&) = delete;
  SkinImages& operator=(const SkinImages&) = delete;

  // The first frame of the built-in asset `name`, decoding from now on unless
  // a control still holds it; empty when the asset is missing or does not decode.
  SkinImage Get(const char* name);

 private:
  // By the asset's bytes, which the resolver keeps for the program's life.
  // The cache holds no image itself: a skin no control shows any more goes.
  struct Entry {
    const unsigned char* data;
    std::size_t size;
    std::weak_ptr<PendingImage> image;
  };

  runtime::AssetResolver assets_;
  PictureDecoder* decoder_;
  std::vector<Entry> entries_;
};

}  // namespace velmarin::kit
