// The frames of a picture box's picture at the size they are drawn, each
// scaled once, when first shown, and kept while that size stays.
#pragma once

#include <cstddef>
#include <vector>

#include "kit/services.h"

namespace velmarin::kit {

class ScaledFrames {
 public:
  // Forgets every scaled frame (a new picture).
  void Clear();

  // Frame `index` of `frames` at width x height: the frame itself when that
  // is its own size, else its scaled copy, made now if not made before. A
  // different size than last time drops the earlier copies.
  ConstPixmapView Get(const std::vector<Frame>& frames, std::size_t index, int width, int height);

 private:
  std::vector<Pixmap> scaled_;  // by frame; empty until that frame is scaled
  int width_ = 0, height_ = 0;
};

}  // namespace velmarin::kit
