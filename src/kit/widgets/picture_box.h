// The kit's picture box: a skin card with a picture inside, stretched,
// natural or shrunk to fit, optionally with rounded corners, and the frames
// of an animated picture played on a timer.
//
// Properties: runtime::PictureExProperty; visible, alpha, cursors and the kept
// setting are KitControl's. The creator leaves the neutral values (stretch,
// no picture, no skin, visible, alpha 255, square corners) and the definition
// writes the rest.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "kit/pixels/nine_slice.h"
#include "kit/widgets/kit_control.h"
#include "kit/widgets/picture_fit.h"
#include "kit/widgets/scaled_frames.h"
#include "kit/widgets/skin_picture.h"
#include "runtime/value.h"

namespace velmarin::kit {

class PictureBox : public KitControl {
 public:
  PictureBox(KitWindow& window, const runtime::ControlContext& context);
  ~PictureBox() override;

  void OnTimer(TimerId id) override;
  bool Waiting() const override { return opening_.running(); }

 protected:
  void Render(PixmapView picture) override;
  runtime::PropertyValue GetOwnProperty(int number) override;
  void SetOwnProperty(int number, const runtime::PropertyValue& value) override;

 private:
  void SetPicture(const runtime::PropertyValue& value);
  // Takes an opened picture as the box's own; no picture when it did not decode.
  void Adopt(OpenedPicture opened);
  // Waits for the picture opening ahead, if any, and takes it.
  void TakeOpening();
  // Frame `index` of the picture at width x height, opening the bytes again
  // when the source was let go; empty when it does not decode.
  Pixmap DecodeFrame(std::size_t index, int width, int height);
  // The frame to show, at `width` x `height`. A later frame of an animation
  // that does not decode ends the animation before it, and frame 1 shows.
  ConstPixmapView ShownFrame(int width, int height);
  // The shown frame over the card: over `card`, the box's card as kept,
  // when given, else over what the picture already holds.
  void DrawPicture(PixmapView picture, ConstPixmapView card);
  void SetSkin(const runtime::SkinDef* skin);
  void SetCurrentFrame(int frame);
  void SetAnimate(bool animate);

  bool ShouldAnimate() const { return animate_ && frame_count_ > 1; }
  void ArmFrameTimer();  // waits the current frame's delay
  void StopFrameTimer();

  int display_mode_ = 1;
  int current_frame_ = 1;  // 1..max(1, frame_count_)
  bool animate_ = false;
  runtime::ByteArray bytes_;
  bool has_picture_ = false;  // false: no picture, or none that decodes; the card alone
  Size picture_size_;         // the picture's own size
  std::vector<int> delays_;   // per frame, in hundredths
  int frame_count_ = 0;       // 0 for a still picture
  // Open only while frames are still to be decoded at the size drawn: the
  // decoder's hold on a picture costs as much as the picture.
  std::unique_ptr<PictureSource> source_;
  // Bytes written while the window loads open ahead, on a thread of their own.
  // Declared after bytes_, which the work reads: it goes first.
  Ahead<OpenedPicture> opening_;
  const runtime::SkinDef* skin_def_ = nullptr;
  SkinPicture skin_;
  int corner_radius_ = 0;
  int disabled_ = 0;

  NineSliceCache card_;
  ScaledFrames scaled_;
  TimerId timer_ = 0;  // 0 until the first animation
  bool timer_running_ = false;
  int timer_delay_ms_ = 0;  // the period the running timer was started with
};

}  // namespace velmarin::kit
