// Picture box: properties, picture loading, drawing and frame animation.
#include "kit/widgets/picture_box.h"

#include <algorithm>
#include <utility>

#include "kit/pixels/blend.h"
#include "kit/pixels/corner_clip.h"
#include "runtime/property_numbers.h"

namespace velmarin::kit {
namespace {

using Property = runtime::PictureExProperty;

constexpr int kKept[] = {Property::kCursors};
constexpr int kKeptIntegers[] = {Property::kKept19};
constexpr SharedProperties kShared{Property::kVisible, Property::kAlpha, kKept, kKeptIntegers};

// A frame delay of 0 (or nonsense) plays as 10 hundredths.
constexpr int kDefaultDelayCs = 10;
// A GIF delay is 16 bits; anything longer is a broken decoder, kept from overflowing milliseconds.
constexpr int kLongestDelayCs = 0xFFFF;

}  // namespace

PictureBox::PictureBox(KitWindow& window, const runtime::ControlContext& context)
    : KitControl(window, context, &kShared) {}

PictureBox::~PictureBox() {
  opening_.Take();  // the work reads bytes_: it ends first
  StopFrameTimer();
}

runtime::PropertyValue PictureBox::GetOwnProperty(int number) {
  TakeOpening();
  switch (number) {
    case Property::kDisplayMode: return display_mode_;
    case Property::kFrameCount: return frame_count_;
    case Property::kCurrentFrame: return current_frame_;
    case Property::kAnimate: return animate_ ? 1 : 0;
    case Property::kPicture: return bytes_.Copy();
    case Property::kSkin: return skin_def_;
    case Property::kCornerRadius: return corner_radius_;
    case Property::kDisabled: return disabled_;
    default: return {};
  }
}

void PictureBox::SetOwnProperty(int number, const runtime::PropertyValue& value) {
  switch (number) {
    case Property::kDisplayMode:
      display_mode_ = runtime::AsInt(value);
      Repaint();
      break;
    case Property::kFrameCount:
      break;  // the picture decides; a written count is ignored
    case Property::kCurrentFrame:
      TakeOpening();
      SetCurrentFrame(runtime::AsInt(value));
      break;
    case Property::kAnimate:
      TakeOpening();
      SetAnimate(runtime::AsInt(value) != 0);
      break;
    case Property::kPicture:
      SetPicture(value);
      break;
    case Property::kSkin: {
      const auto* skin = std::get_if<const runtime::SkinDef*>(&value);
      SetSkin(skin ? *skin : nullptr);
      break;
    }
    case Property::kCornerRadius:
      corner_radius_ = runtime::AsInt(value);
      Repaint();
      break;
    case Property::kDisabled:
      disabled_ = runtime::AsInt(value);
      break;
    default:
      break;
  }
}

void PictureBox::SetPicture(const runtime::PropertyValue& value) {
  opening_.Take();  // superseded; it reads the bytes about to go
  StopFrameTimer();
  source_.reset();
  scaled_.Clear();
  has_picture_ = false;
  delays_.clear();
  frame_count_ = 0;
  current_frame_ = 1;
  const auto* bytes = std::get_if<runtime::ByteArray>(&value);
  bytes_ = bytes ? bytes->Copy() : runtime::ByteArray();

  // Only the first frame is decoded now: it tells whether the bytes are a
  // picture at all, and it is what shows first. Later frames of an animation
  // are decoded as it reaches them.
  PictureDecoder* decoder = window_.services().decoder;
  if (bytes_.empty() || decoder == nullptr) {
    Repaint();
    return;
  }
  if (window_.loading()) {
    // Nothing is drawn before every control exists: the picture opens
    // meanwhile, and the box waits for it only when it needs it.
    opening_ = decoder->OpenAhead(bytes_.data(), bytes_.size());
    Repaint();
    return;
  }
  Adopt(WithFirstFrame(decoder->Open(bytes_.data(), bytes_.size())));
  Repaint();
  if (ShouldAnimate()) ArmFrameTimer();
}

void PictureBox::Adopt(OpenedPicture opened) {
  if (!opened.source || !opened.first_decodes) return;
  source_ = std::move(opened.source);
  has_picture_ = true;
  picture_size_ = {source_->width(), source_->height()};
  frame_count_ = std::clamp(source_->frame_count(), 0, static_cast<int>(source_->frames()));
  for (int delay : source_->delays())
    delays_.push_back(delay <= 0 ? kDefaultDelayCs : std::min(delay, kLongestDelayCs));
  const bool first_read = !opened.first.empty();
  scaled_.Reset(source_->frames(), std::move(opened.first));
  if (source_->frames() == 1 && first_read) source_.reset();  // nothing left to decode
}

void PictureBox::TakeOpening() {
  if (!opening_.pending()) return;
  Adopt(opening_.Take());
  if (ShouldAnimate()) ArmFrameTimer();
}

Pixmap PictureBox::DecodeFrame(std::size_t index, int width, int height) {
  if (!source_) {
    PictureDecoder* decoder = window_.services().decoder;
    if (decoder == nullptr || bytes_.empty()) return {};
    source_ = decoder->Open(bytes_.data(), bytes_.size());
    if (!source_) return {};
  }
  return source_->DecodeFrameAt(index, width, height);
}

ConstPixmapView PictureBox::ShownFrame(int width, int height) {
  const auto decode = [this, width, height](std::size_t index) { return DecodeFrame(index, width, height); };
  const std::size_t index = static_cast<std::size_t>(std::min(current_frame_, std::max(frame_count_, 1)) - 1);
  ConstPixmapView shown = scaled_.Get(index, width, height, decode);
  if (shown.empty() && index > 0 && width > 0 && height > 0) {
    // A damaged animation plays the frames before the first that does not decode.
    frame_count_ = static_cast<int>(index);
    current_frame_ = 1;
    if (!ShouldAnimate()) StopFrameTimer();
    shown = scaled_.Get(0, width, height, decode);
  }
  if (scaled_.Complete()) source_.reset();
  return shown;
}

void PictureBox::SetSkin(const runtime::SkinDef* skin) {
  skin_def_ = skin;
  skin_ = (skin != nullptr && !skin->pictures.empty())
              ? DecodeSkinPicture(skin->pictures.front(), window_.skin_images())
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
  TakeOpening();
  if (id != timer_ || !timer_running_ || !ShouldAnimate()) return;
  current_frame_ = current_frame_ % frame_count_ + 1;
  Repaint();
  ArmFrameTimer();
}

void PictureBox::ArmFrameTimer() {
  if (timer_ == 0) timer_ = window_.NewTimer(*this);
  const int index = std::min(current_frame_, static_cast<int>(delays_.size())) - 1;
  // Host timers repeat, so a frame with the same delay as the one before
  // needs nothing: the running timer already waits exactly that long. Under
  // Wine every re-arm is a server round trip, thirty-odd times a second.
  const int delay_ms = delays_[index] * 10;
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
  TakeOpening();
  if (picture.empty()) return;
  // A box that animates draws again every frame, from the card and frames
  // it keeps at its size. Any other draws again only when a setting of its
  // own changes, which this program's handlers never write but the picture:
  // it keeps nothing once its layer holds the result.
  const bool again_soon = ShouldAnimate();
  if (!again_soon) card_ = NineSliceCache();
  const ConstPixmapView card = again_soon && !skin_.image.empty()
                                   ? card_.Get(skin_.image.view(), skin_.margins, picture.width, picture.height)
                                   : ConstPixmapView{};
  const bool whole_card = card.width == picture.width && card.height == picture.height && !card.empty();
  if (!whole_card) {
    picture.fill(0);
    if (!skin_.image.empty()) DrawNineSlice(skin_.image.view(), skin_.margins, picture);
  }
  // The kept card covers every pixel: nothing to clear first.
  if (!has_picture_) {
    if (whole_card) CopyPixmap(picture, card, 0, 0, picture.bounds());
    return;
  }
  DrawPicture(picture, whole_card ? card : ConstPixmapView{});
  if (!ShouldAnimate()) {
    scaled_.Release();
    source_.reset();
  }
}

void PictureBox::DrawPicture(PixmapView picture, ConstPixmapView card) {
  const Edges& in = skin_.insets;
  const Rect area{in.left, in.top, picture.width - in.left - in.right, picture.height - in.top - in.bottom};
  const Rect place = PlacePicture(display_mode_, picture_size_, area);
  const ConstPixmapView shown = ShownFrame(place.w, place.h);
  if (!card.empty()) {
    // An opaque frame hides the card under it: the card goes only around it,
    // and the frame is copied, not blended (an animation does this every frame).
    const Rect covered = place.intersect(picture.bounds());
    if (!shown.empty() && scaled_.opaque() && corner_radius_ <= 0 && covered == place) {
      const Rect around[] = {{0, 0, picture.width, place.y},
                             {0, place.bottom(), picture.width, picture.height - place.bottom()},
                             {0, place.y, place.x, place.h},
                             {place.right(), place.y, picture.width - place.right(), place.h}};
      for (const Rect& r : around) CopyPixmap(picture, card, 0, 0, r);
      CopyPixmap(picture, shown, place.x, place.y, place);
      return;
    }
    CopyPixmap(picture, card, 0, 0, picture.bounds());
  }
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
