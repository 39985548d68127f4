// Per-size cache of a picture's frames, decoded and scaled as they are first drawn.
#include "kit/widgets/scaled_frames.h"

#include <utility>

#include "kit/pixels/scale.h"

namespace velmarin::kit {

void ScaledFrames::Clear() {
  frames_.clear();
  held_ = 0;
  first_ = Pixmap();
  width_ = height_ = 0;
}

void ScaledFrames::Release() {
  const std::size_t frames = frames_.size();
  Clear();
  frames_.resize(frames);
}

void ScaledFrames::Reset(std::size_t frames, Pixmap first) {
  Clear();
  frames_.resize(frames);
  first_ = std::move(first);
}

ConstPixmapView ScaledFrames::Get(std::size_t index, int width, int height, const DecodeFn& decode) {
  if (index >= frames_.size() || width <= 0 || height <= 0) return {};
  if (width != width_ || height != height_) {
    for (Pixmap& frame : frames_) frame = Pixmap();
    held_ = 0;
    width_ = width;
    height_ = height;
  }
  Pixmap& kept = frames_[index];
  if (!kept.empty()) return kept.view();

  Pixmap frame = index == 0 && !first_.empty() ? std::move(first_) : decode(index);
  if (frame.empty()) return {};
  kept = frame.width() == width && frame.height() == height ? std::move(frame)
                                                             : Scaled(frame.view(), width, height);
  if (kept.empty()) return {};
  ++held_;
  return kept.view();
}

}  // namespace velmarin::kit
