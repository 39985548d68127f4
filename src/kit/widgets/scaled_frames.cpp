// Per-size cache of a picture's frames, decoded and scaled as they are first
// drawn, each kept as its differences from the first.
#include "kit/widgets/scaled_frames.h"

#include <cstring>
#include <utility>

#include "kit/pixels/scale.h"

namespace velmarin::kit {
namespace {

// Any alpha other than 0xFF makes the frame count as not opaque.
bool AllOpaque(ConstPixmapView p) {
  for (int y = 0; y < p.height; ++y)
    for (const Pixel* px = p.row(y); px != p.row(y) + p.width; ++px)
      if (PixelA(*px) != 0xFF) return false;
  return true;
}

}  // namespace

void ScaledFrames::DropFrames() {
  // Only the copies at the current size go; frames_ keeps its length and first_ stays, so a size
  // change still reuses frame 0 decoded ahead.
  for (std::optional<FrameTiles>& frame : frames_) frame.reset();
  held_ = 0;
  key_ = Pixmap();
  shown_ = Pixmap();
  shown_index_.reset();
}

void ScaledFrames::Clear() {
  // With frames_ empty, held_ 0 equals its size, so Complete reports true for no picture.
  frames_.clear();
  DropFrames();
  first_ = Pixmap();
  width_ = height_ = 0;
}

void ScaledFrames::Release() {
  const std::size_t frames = frames_.size();
  // The frame count is put back so Get still accepts every index. first_ is gone, so frame 0 is
  // decoded again as well.
  Clear();
  frames_.resize(frames);
}

void ScaledFrames::Reset(std::size_t frames, Pixmap first) {
  Clear();
  frames_.resize(frames);
  first_ = std::move(first);
}

ConstPixmapView ScaledFrames::Get(std::size_t index, int width, int height, const DecodeFn& decode) {
  last_opaque_ = false;
  if (index >= frames_.size() || width <= 0 || height <= 0) return {};
  opaque_.resize(frames_.size());  // read only for frames kept, each set as it is kept
  // A new size invalidates every copy kept at the old one, the key among them.
  if (width != width_ || height != height_) {
    DropFrames();
    width_ = width;
    height_ = height;
  }
  if (frames_[index]) {
    // The key is returned whole; any other held frame is put together from its tiles over the key.
    const ConstPixmapView kept = index == key_index_ ? key_.view() : Rebuilt(index);
    last_opaque_ = !kept.empty() && opaque_[index];
    return kept;
  }

  // first_ is moved out, so it serves only the first draw of frame 0.
  Pixmap frame = index == 0 && !first_.empty() ? std::move(first_) : decode(index);
  if (frame.empty()) return {};
  if (frame.width() != width || frame.height() != height) frame = Scaled(frame.view(), width, height);
  if (frame.empty()) return {};
  last_opaque_ = AllOpaque(frame.view());
  opaque_[index] = last_opaque_;
  // The key's entry is set but holds no tiles; setting it counts the frame as held.
  if (key_.empty()) {
    key_ = std::move(frame);
    key_index_ = index;
    frames_[index].emplace();
    ++held_;
    return key_.view();
  }
  // Not kept when memory runs out: it is decoded again next time.
  frames_[index] = FrameTiles::Split(key_.view(), frame.view());
  // shown_ is about to be overwritten, so no kept frame is recorded in it unless this one is kept.
  shown_index_.reset();
  if (frames_[index]) {
    ++held_;
    shown_index_ = index;
  }
  shown_ = std::move(frame);
  return shown_.view();
}

ConstPixmapView ScaledFrames::Rebuilt(std::size_t index) {
  if (shown_index_ == index) return shown_.view();
  const FrameTiles& tiles = *frames_[index];
  const std::optional<std::size_t> was = std::exchange(shown_index_, std::nullopt);
  // If the frame shown_ holds can be undone, putting its key tiles back leaves shown_ equal to the
  // key. Otherwise the whole key is copied in.
  if (!was || !frames_[*was] || !frames_[*was]->Restore(key_.view(), shown_.view())) {
    if (shown_.empty()) shown_ = Pixmap(width_, height_);
    if (shown_.empty()) return {};
    std::memcpy(shown_.data(), key_.data(), sizeof(Pixel) * static_cast<std::size_t>(width_) * height_);
  }
  // On failure shown_index_ stays empty, so the next request starts again from a full copy of the
  // key.
  if (!tiles.WriteOver(shown_.view())) return {};
  shown_index_ = index;
  return shown_.view();
}

}  // namespace velmarin::kit
