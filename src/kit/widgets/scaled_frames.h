// The frames of a picture box's picture at the size they are drawn: each one
// decoded when it is first shown, scaled once, and kept while that size stays.
// A frame is kept at the picture's own size only where that is the size drawn.
//
// The first frame kept at a size is the key and is kept whole; every other
// frame keeps only the tiles where it differs from the key (an animation
// mostly moves something small over a still background), and is put together
// again, in one scratch picture, when it is asked for.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "kit/pixels/frame_tiles.h"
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
  // is no such frame or it does not decode, or memory runs out. The view
  // holds until the next call of any of these.
  ConstPixmapView Get(std::size_t index, int width, int height, const DecodeFn& decode);

  // Whether every pixel of the frame Get gave last is fully opaque.
  bool opaque() const { return last_opaque_; }

  // Lets go of every frame, the picture staying: each is decoded again when next drawn.
  void Release();

  // Every frame is held at the size last drawn: nothing is left to decode.
  bool Complete() const { return held_ == frames_.size(); }

 private:
  void DropFrames();
  ConstPixmapView Rebuilt(std::size_t index);

  // By frame: its tiles once kept at the size drawn; the key's entry has none.
  std::vector<std::optional<FrameTiles>> frames_;
  std::size_t held_ = 0;  // frames_ that are set
  std::vector<char> opaque_;  // by frame, once kept: every pixel fully opaque
  bool last_opaque_ = false;
  Pixmap key_;            // the first frame kept at the size drawn
  std::size_t key_index_ = 0;
  Pixmap shown_;  // the last frame asked for when it is not the key
  // The kept frame that shown_ holds, if any: the next one is made from it by
  // putting back the key's tiles and writing its own, which touches far fewer
  // pixels than a copy of the key, every frame of an animation.
  std::optional<std::size_t> shown_index_;
  Pixmap first_;  // frame 0 at its own size, until first drawn
  int width_ = 0, height_ = 0;
};

}  // namespace velmarin::kit
