// Picture box: properties, picture loading, drawing and frame animation.
#include "kit/picture_box.h"

#include <algorithm>
#include <utility>

#include "kit/blend.h"
#include "kit/corner_clip.h"
#include "kit/picture_fit.h"

namespace velmarin::kit {
namespace {

enum Property {
  kDisplayMode = 0,
  kFrameCount,
  kCurrentFrame,
  kAnimate,
  kPicture,
  kSkin,
  kVisible,
  kAlpha,
  kCornerRadius,
  kCursors,
  kDisabled,
  kKitSetting,
};

// A frame delay of 0 (or nonsense) plays as 10 hundredths.
constexpr int kDefaultDelayCs = 10;
// A GIF delay is 16 bits; anything longer is a broken decoder, kept from overflowing milliseconds.
constexpr int kLongestDelayCs = 0xFFFF;

}  // namespace

PictureBox::PictureBox(KitWindow& window, const runtime::ControlContext& context)
    : KitControl(window, context) {}

PictureBox::~PictureBox() { StopFrameTimer(); }

runtime::PropertyValue PictureBox::GetProperty(int index) {
  switch (index) {
    case kDisplayMode: return display_mode_;
    case kFrameCount: return frame_count_;
    case kCurrentFrame: return current_frame_;
    case kAnimate: return animate_ ? 1 : 0;
    case kPicture: return bytes_.Copy();
    case kSkin: return skin_def_;
    case kVisible: return visible_ ? 1 : 0;
    // The layer's pending alpha is this property: stored as the compositor normalised it.
    case kAlpha: return layer().pending_alpha;
    case kCornerRadius: return corner_radius_;
    case kCursors: return runtime::CopyValue(cursors_);
    case kDisabled: return disabled_;
    case kKitSetting: return kit_setting_;
    default: return {};
  }
}

void PictureBox::SetProperty(int index, const runtime::PropertyValue& value) {
  switch (index) {
    case kDisplayMode:
      display_mode_ = runtime::AsInt(value);
      Repaint();
      break;
    case kFrameCount:
      break;  // the picture decides; a written count is ignored
    case kCurrentFrame:
      SetCurrentFrame(runtime::AsInt(value));
      break;
    case kAnimate:
      SetAnimate(runtime::AsInt(value) != 0);
      break;
    case kPicture:
      SetPicture(value);
      break;
    case kSkin: {
      const auto* skin = std::get_if<const runtime::SkinDef*>(&value);
      SetSkin(skin ? *skin : nullptr);
      break;
    }
    case kVisible:
      visible_ = runtime::AsInt(value) != 0;
      window_.compositor().SetVisible(layer(), visible_);
      break;
    case kAlpha:
      window_.compositor().SetAlpha(layer(), runtime::AsInt(value));
      break;
    case kCornerRadius:
      corner_radius_ = runtime::AsInt(value);
      Repaint();
      break;
    case kCursors:
      cursors_ = runtime::CopyValue(value);
      break;
    case kDisabled:
      disabled_ = runtime::AsInt(value);
      break;
    case kKitSetting:
      kit_setting_ = runtime::AsInt(value);
      break;
    default:
      break;
  }
}

void PictureBox::SetPicture(const runtime::PropertyValue& value) {
  StopFrameTimer();
  decoded_.reset();
  scaled_.Clear();
  frame_count_ = 0;
  current_frame_ = 1;
  const auto* bytes = std::get_if<runtime::ByteArray>(&value);
  bytes_ = bytes ? bytes->Copy() : runtime::ByteArray();

  PictureDecoder* decoder = window_.services().decoder;
  if (!bytes_.empty() && decoder != nullptr) decoded_ = decoder->Decode(bytes_.data(), bytes_.size());
  if (decoded_ && decoded_->frames.empty()) decoded_.reset();
  if (decoded_) {
    // Never count more frames than were decoded, so every frame shown exists.
    const int decoded_frames = static_cast<int>(decoded_->frames.size());
    frame_count_ = std::clamp(decoded_->frame_count, 0, decoded_frames);
    for (Frame& frame : decoded_->frames)
      frame.delay_cs = frame.delay_cs <= 0 ? kDefaultDelayCs : std::min(frame.delay_cs, kLongestDelayCs);
  }
  Repaint();
  if (ShouldAnimate()) ArmFrameTimer();
}

void PictureBox::SetSkin(const runtime::SkinDef* skin) {
  skin_def_ = skin;
  skin_ = (skin != nullptr && !skin->pictures.empty())
              ? DecodeSkinPicture(skin->pictures.front(), window_.assets(), window_.services().decoder)
              : SkinPicture{};
  card_ = NineSliceCache();
  Repaint();
}

void PictureBox::SetCurrentFrame(int frame) {
  // Above the frame count means the last frame; below 1 means the first, and
  // a still picture has only frame 1.
  current_frame_ = std::clamp(frame, 1, std::max(frame_count_, 1));
  Repaint();
}

void PictureBox::SetAnimate(bool animate) {
  if (animate == animate_) return;
  animate_ = animate;
  if (animate_) {
    if (ShouldAnimate()) ArmFrameTimer();
    return;
  }
  StopFrameTimer();
  current_frame_ = 1;
  Repaint();
}

void PictureBox::OnTimer(TimerId id) {
  if (id != timer_ || !timer_running_ || !ShouldAnimate()) return;
  current_frame_ = current_frame_ % frame_count_ + 1;
  Repaint();
  ArmFrameTimer();
}

void PictureBox::ArmFrameTimer() {
  if (timer_ == 0) timer_ = window_.NewTimer(*this);
  const int index = std::min(current_frame_, static_cast<int>(decoded_->frames.size())) - 1;
  // Host timers repeat, so a frame with the same delay as the one before
  // needs nothing: the running timer already waits exactly that long. Under
  // Wine every re-arm is a server round trip, thirty-odd times a second.
  const int delay_ms = decoded_->frames[index].delay_cs * 10;
  if (timer_running_ && delay_ms == timer_delay_ms_) return;
  window_.host().StartTimer(timer_, delay_ms);
  timer_delay_ms_ = delay_ms;
  timer_running_ = true;
}

void PictureBox::StopFrameTimer() {
  if (!timer_running_) return;
  window_.host().StopTimer(timer_);
  timer_running_ = false;
}

void PictureBox::Render(PixmapView picture) {
  picture.fill(0);
  if (picture.empty()) return;
  if (!skin_.image.empty())
    CopyPixmap(picture, card_.Get(skin_.image.view(), skin_.margins, picture.width, picture.height), 0, 0,
               picture.bounds());
  if (!decoded_) return;

  const Edges& in = skin_.insets;
  const Rect area{in.left, in.top, picture.width - in.left - in.right, picture.height - in.top - in.bottom};
  const std::size_t index =
      std::min(static_cast<std::size_t>(current_frame_ - 1), decoded_->frames.size() - 1);
  const Pixmap& frame = decoded_->frames[index].pixels;
  const Rect place = PlacePicture(display_mode_, {frame.width(), frame.height()}, area);
  const ConstPixmapView shown = scaled_.Get(decoded_->frames, index, place.w, place.h);
  if (shown.empty()) return;

  if (corner_radius_ <= 0) {
    BlendPixmap(picture, shown, place.x, place.y, 255, picture.bounds());
    return;
  }
  // The corners are cut from a copy; the cached frame stays whole.
  Pixmap clipped(shown.width, shown.height);
  CopyPixmap(clipped.view(), shown, 0, 0, clipped.view().bounds());
  ClipCorners(clipped.view(), corner_radius_);
  BlendPixmap(picture, clipped.view(), place.x, place.y, 255, picture.bounds());
}

}  // namespace velmarin::kit
