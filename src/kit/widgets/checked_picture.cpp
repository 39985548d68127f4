// The one-slot hand-over from a picture check to the picture box.
#include "kit/widgets/checked_picture.h"

#include <cstring>
#include <utility>

namespace velmarin::kit {
namespace {

// A source whose first frame was decoded already: handed out once, then
// every frame comes from the source itself.
class FirstFrameDecoded final : public PictureSource {
 public:
  FirstFrameDecoded(std::unique_ptr<PictureSource> source, Pixmap first)
      : source_(std::move(source)), first_(std::move(first)) {
    width_ = source_->width();
    height_ = source_->height();
    frame_count_ = source_->frame_count();
    delays_ = source_->delays();
  }

  Pixmap DecodeFrame(std::size_t index) override {
    if (index == 0 && !first_.empty()) return std::move(first_);
    return source_->DecodeFrame(index);
  }

 private:
  std::unique_ptr<PictureSource> source_;
  Pixmap first_;
};

}  // namespace

void CheckedPicture::Keep(const std::uint8_t* bytes, std::size_t size, std::unique_ptr<PictureSource> source,
                          Pixmap first) {
  bytes_.assign(bytes, bytes + size);
  source_ = std::move(source);
  first_ = std::move(first);
}

std::unique_ptr<PictureSource> CheckedPicture::Take(const std::uint8_t* bytes, std::size_t size) {
  std::unique_ptr<PictureSource> kept = std::move(source_);
  Pixmap first = std::move(first_);
  const bool same = kept && bytes != nullptr && size == bytes_.size() && std::memcmp(bytes, bytes_.data(), size) == 0;
  std::vector<std::uint8_t>().swap(bytes_);  // the copy's memory goes too
  if (!same) return nullptr;
  return std::make_unique<FirstFrameDecoded>(std::move(kept), std::move(first));
}

}  // namespace velmarin::kit
