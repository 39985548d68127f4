// Per-size cache of scaled frames.
#include "kit/scaled_frames.h"

#include "kit/scale.h"

namespace velmarin::kit {

void ScaledFrames::Clear() {
  scaled_.clear();
  width_ = height_ = 0;
}

ConstPixmapView ScaledFrames::Get(const std::vector<Frame>& frames, std::size_t index, int width,
                                  int height) {
  if (index >= frames.size() || width <= 0 || height <= 0) return {};
  const Pixmap& frame = frames[index].pixels;
  if (frame.empty()) return {};
  // A frame already at the asked size is handed out directly, with no copy and no change to the
  // cache.
  if (frame.width() == width && frame.height() == height) return frame.view();
  // With 5 frames cached at 100 x 80 and a call for 120 x 96, all five copies go and five empty
  // slots replace them.
  if (width != width_ || height != height_ || scaled_.size() != frames.size()) {
    scaled_.clear();
    scaled_.resize(frames.size());
    width_ = width;
    height_ = height;
  }
  Pixmap& copy = scaled_[index];
  // An empty slot means this frame was not yet scaled at this size.
  if (copy.empty()) copy = Scaled(frame.view(), width, height);
  return copy.view();
}

}  // namespace velmarin::kit
