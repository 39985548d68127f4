// Slider: properties, drawing, and the mouse turned into model input.
#include "kit/widgets/slider.h"

#include "kit/pixels/blend.h"
#include "kit/widgets/skin_set.h"
#include "runtime/property_numbers.h"

namespace velmarin::kit {
namespace {

using Property = runtime::SliderbarExProperty;

// The further bars are kept, not drawn.
constexpr int kKept[] = {Property::kFirstBarStart, Property::kFirstBarLength, Property::kSecondBarStart,
                         Property::kSecondBarLength, Property::kFirstBarThickness, Property::kSecondBarThickness,
                         Property::kCursors, Property::kKept27};
constexpr SharedProperties kShared{Property::kVisible, Property::kAlpha, kKept, {}};

// The thumb's length along the axis when the skin has no normal thumb picture (picture 1).
constexpr int kDefaultThumb = 11;  // without a thumb picture

}  // namespace

Slider::Slider(KitWindow& window, const runtime::ControlContext& context)
    : KitControl(window, context, &kShared) {}

// Answers only the slider's own numbers; any other number gives an empty value.
runtime::PropertyValue Slider::GetOwnProperty(int number) {
  switch (number) {
    case Property::kPosition: return model_.position();
    case Property::kMinimum: return model_.minimum();
    case Property::kMaximum: return model_.maximum();
    case Property::kVertical: return vertical_ ? 1 : 0;
    case Property::kStep: return model_.settings.step;
    case Property::kClickMode: return model_.settings.click_mode;
    case Property::kEventsWhileDragging: return model_.settings.events_while_dragging ? 1 : 0;
    case Property::kTrackThickness: return thickness_;
    case Property::kSkin: return skin_def_;
    case Property::kDisabled: return disabled_ ? 1 : 0;
    default: return {};
  }
}

void Slider::SetOwnProperty(int number, const runtime::PropertyValue& value) {
  const int v = runtime::AsInt(value);
  switch (number) {
    case Property::kPosition:
      // While loading, the position is kept because the minimum and maximum set after it would
      // clamp it against the range as it stood; outside loading, any kept position is dropped.
      loaded_position_ = window_.loading() ? std::optional<int>(v) : std::nullopt;
      model_.SetPosition(v);
      break;
    case Property::kMinimum:
    case Property::kMaximum:
      if (number == Property::kMinimum)
        model_.SetMinimum(v);
      else
        model_.SetMaximum(v);
      // Puts the kept position back once the range allows it: position 80 set while the maximum is
      // still below it is first clamped, and setting maximum 200 restores 80.
      if (loaded_position_ && window_.loading()) model_.SetPosition(*loaded_position_);
      break;
    case Property::kVertical: vertical_ = v != 0; break;
    // These settings only change how input is handled, so they return without a repaint.
    case Property::kStep: model_.settings.step = v; return;
    case Property::kClickMode: model_.settings.click_mode = v; return;
    case Property::kEventsWhileDragging: model_.settings.events_while_dragging = v != 0; return;
    case Property::kTrackThickness: thickness_ = v; break;
    case Property::kSkin:
      skin_def_ = SkinOf(value);
      skin_ = DecodeSkin(skin_def_, window_.skin_images());
      // Clearing the nine-slice cache makes the track slice again from the new images.
      track_ = {};  // a new image may reuse an old one's address
      break;
    case Property::kDisabled:
      disabled_ = v != 0;
      // Hover is cleared so that a disabled slider does not go on drawing a hovered thumb.
      thumb_hovered_ = false;
      break;
    default: return;
  }
  Repaint();
}

const SkinPicture* Slider::ThumbPicture() const {
  // Picture 1 is the normal thumb and 1 + state picks the hovered (2) or pressed (3) one; a
  // missing state picture falls back to picture 1.
  return SkinPictureOr(skin_, 1 + static_cast<std::size_t>(thumb_state()), 1);
}

SliderGeometry Slider::Geometry() const {
  // The length always comes from the normal thumb picture, so hovering or pressing never changes
  // how positions map to pixels.
  const SkinPicture* thumb = SkinPictureOr(skin_, 1, 1);
  int thumb_length = kDefaultThumb;
  if (thumb) thumb_length = vertical_ ? thumb->image.height() : thumb->image.width();
  return {vertical_ ? place().h : place().w, thumb_length};
}

Slider::ThumbState Slider::thumb_state() const {
  // Pressed wins over hovered for as long as the model holds a grab.
  if (model_.grabbed()) return ThumbState::Pressed;
  return thumb_hovered_ ? ThumbState::Hovered : ThumbState::Normal;
}

Rect Slider::ThumbRect() const {
  const SkinPicture* thumb = ThumbPicture();
  const SliderGeometry geometry = Geometry();
  const int length = geometry.thumb;
  const int across_size = vertical_ ? place().w : place().h;
  int breadth = across_size;
  // A thumb picture keeps its own breadth; without one the thumb spans the slider across.
  if (thumb) breadth = vertical_ ? thumb->image.width() : thumb->image.height();
  const int along = ThumbOffset(model_.position(), geometry, model_.minimum(), model_.maximum());
  // Centred across, with an odd spare pixel going to the far side: 21 across with breadth 10
  // starts at 5.
  const int across = (across_size - breadth) / 2;
  return vertical_ ? Rect{across, along, breadth, length} : Rect{along, across, length, breadth};
}

void Slider::Apply(const SliderOutcome& outcome, bool look_changed) {
  // The mouse is taken before the repaint and the event, so the grab is in place whatever the
  // handler does.
  if (outcome.grab) window_.TakeMouse(*this);
  if (outcome.changed || look_changed) Repaint();
  // The handler reads the position, which is stored by now; on release the
  // deferred event comes before the grab ends.
  if (outcome.raise_event) RaiseEvent(0);
  // The grab ends only after the handler has run, which is the order the release's deferred event
  // needs.
  if (outcome.let_go) window_.LetGoMouse(*this);
}

void Slider::OnMouse(const MouseInput& input) {
  // A disabled slider takes no new input, but a grab still ends with its release.
  if (disabled_ && !model_.grabbed()) return;
  // The geometry is refreshed on each mouse event because the place or the skin may have changed
  // since the last one, and the model maps pixels through it.
  model_.geometry = Geometry();
  const ThumbState before = thumb_state();
  SliderOutcome outcome;
  switch (input.action) {
    case MouseAction::Move:
      // The drag moves the position first, so the hover test below sees the thumb where it now
      // lies.
      if (model_.grabbed()) outcome = model_.Drag(Along(input));
      thumb_hovered_ = ThumbRect().contains(input.x, input.y);
      break;
    case MouseAction::Leave: thumb_hovered_ = false; break;
    case MouseAction::LeftDown: outcome = model_.Press(Along(input)); break;
    case MouseAction::LeftUp:
      outcome = model_.Release();
      thumb_hovered_ = ThumbRect().contains(input.x, input.y);
      break;
    case MouseAction::CaptureLost:
      // The grab ends as at a release, with its deferred event, so the photo matches the thumb.
      outcome = model_.Release();
      thumb_hovered_ = false;
      break;
    case MouseAction::Wheel:
      outcome = model_.Wheel(input.wheel_steps);
      // The thumb may have moved from under the pointer, or under it.
      thumb_hovered_ = window_.hovered() == this && ThumbRect().contains(input.x, input.y);
      break;
    // Other actions change nothing and skip the repaint.
    default: return;
  }
  // A change in the thumb's look alone, such as a new hover, still repaints even when the position
  // stayed.
  Apply(outcome, thumb_state() != before);
}

void Slider::Render(PixmapView picture) {
  // Cleared to transparent on each render, because the track and thumb are blended over it.
  picture.fill(0);
  if (const SkinPicture* track = SkinPictureOr(skin_, 0, 0)) {
    const int own = vertical_ ? track->image.width() : track->image.height();
    const int across_size = vertical_ ? picture.width : picture.height;
    // A thickness above 0 overrides the picture's own breadth across.
    const int breadth = thickness_ > 0 ? thickness_ : own;
    const int across = (across_size - breadth) / 2;
    const Rect r = vertical_ ? Rect{across, 0, breadth, picture.height} : Rect{0, across, picture.width, breadth};
    // A slider too small for the track draws no track.
    if (!r.empty()) {
      const ConstPixmapView image = track_.Get(track->image.view(), track->margins, r.w, r.h);
      BlendPixmap(picture, image, r.x, r.y);
    }
  }
  if (const SkinPicture* thumb = ThumbPicture()) {
    const Rect r = ThumbRect();
    // The thumb is blended at its picture's own size, never stretched.
    BlendPixmap(picture, thumb->image.view(), r.x, r.y);
  }
}

}  // namespace velmarin::kit
