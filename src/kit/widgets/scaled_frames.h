// The frames of a picture box's picture at the size they are drawn: each one
// decoded when it is first shown, scaled once, and kept while that size stays.
// A frame is kept at the picture's own size only where that is the size drawn.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "kit/pixels/pixmap.h"

namespace velmarin::kit {

class ScaledFrames {
 public:
  // Decodes frame `index` at the picture's own size; empty when it does not decode.
  using DecodeFn = std::function<Pixmap(std::size_t index)>;

  // Forgets every frame (no picture).
  void Clear();
  // A new picture of `frames` frames, whose frame 0 is already decoded as
  // `first`; that one is kept only until it is first drawn.
  void Reset(std::size_t frames, Pixmap first);

  // Frame `index` at width x height: the frame itself when that is its own
  // size, else its scaled copy, made now from `decode` if not made before. A
  // different size than last time drops the earlier copies. Empty when there
  // is no such frame or it does not decode.
  ConstPixmapView Get(std::size_t index, int width, int height, const DecodeFn& decode);

  // Lets go of every frame, the picture staying: each is decoded again when next drawn.
  void Release();

  // Every frame is held at the size last drawn: nothing is left to decode.
  bool Complete() const { return held_ == frames_.size(); }

 private:
  std::vector<Pixmap> frames_;  // by frame; empty until that frame is drawn
  std::size_t held_ = 0;        // frames_ that are not empty
  Pixmap first_;                // frame 0 at its own size, until first drawn
  int width_ = 0, height_ = 0;
};

}  // namespace velmarin::kit
