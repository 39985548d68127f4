// Button: properties, drawing and the click.
#include "kit/widgets/button.h"

#include "kit/pixels/blend.h"
#include "kit/widgets/font.h"
#include "kit/widgets/skin_set.h"
#include "runtime/property_numbers.h"

namespace velmarin::kit {
namespace {

using Property = runtime::ButtonExProperty;

constexpr int kKept[] = {Property::kCursors};
constexpr int kKeptIntegers[] = {Property::kKept16, Property::kKept17};
// These go to KitControl through the constructor; GetOwnProperty and SetOwnProperty below handle
// the button's own numbers.
constexpr SharedProperties kShared{Property::kVisible, Property::kAlpha, kKept, kKeptIntegers};

}  // namespace

Button::Button(KitWindow& window, const runtime::ControlContext& context)
    : KitControl(window, context, &kShared), font_(DefaultFont()) {}

// Any number not listed gives an empty PropertyValue.
runtime::PropertyValue Button::GetOwnProperty(int number) {
  switch (number) {
    case Property::kCaption: return caption_.Copy();
    case Property::kSkin: return skin_def_;
    case Property::kFont: return font_def_;
    case Property::kCaptionColour: return static_cast<std::int32_t>(colour_);
    case Property::kDisabled: return disabled_ ? 1 : 0;
    default: return {};
  }
}

void Button::SetOwnProperty(int number, const runtime::PropertyValue& value) {
  switch (number) {
    case Property::kCaption: caption_ = runtime::Text(runtime::AsText(value)); break;
    case Property::kSkin:
      skin_def_ = SkinOf(value);
      // The skin is decoded again against the window's skin images each time the property is set.
      skin_ = DecodeSkin(skin_def_, window_.skin_images());
      rendered_ = {};  // a new image may reuse an old one's address
      break;
    case Property::kFont: {
      // A value that holds no FontDef pointer clears the font definition, and the font is rebuilt
      // from null.
      const auto* def = std::get_if<const runtime::FontDef*>(&value);
      font_def_ = def ? *def : nullptr;
      font_ = FontFromDef(font_def_);
      break;
    }
    case Property::kCaptionColour: colour_ = static_cast<std::uint32_t>(runtime::AsInt(value)); break;
    case Property::kDisabled: disabled_ = runtime::AsInt(value) != 0; break;
    // Unknown numbers return before Repaint; every known one repaints, even when the value is
    // unchanged.
    default: return;
  }
  Repaint();
}

// Disabled wins over everything else, so a disabled button never shows Hovered or Pressed.
Button::State Button::state() const {
  if (disabled_) return State::Disabled;
  // Held and dragged off, the button looks released; back over it, pressed again.
  if (held_) return hovered_ ? State::Pressed : State::Normal;
  return hovered_ ? State::Hovered : State::Normal;
}

void Button::OnMouse(const MouseInput& input) {
  // The state before the input is kept so the button repaints only when its picture changes.
  const State before = state();
  bool clicked = false;
  switch (input.action) {
    // While held, moving keeps hovered_ current, which switches between Pressed and Normal as the
    // pointer leaves and returns.
    case MouseAction::Move: hovered_ = Inside(input.x, input.y); break;
    case MouseAction::Leave: hovered_ = false; break;
    case MouseAction::LeftDown:
      // A disabled button takes no press, so no later LeftUp of this press can click it.
      if (disabled_) return;
      held_ = true;
      hovered_ = Inside(input.x, input.y);
      window_.TakeMouse(*this);
      break;
    case MouseAction::LeftUp:
      // A release without a press that started on this button is ignored.
      if (!held_) return;
      held_ = false;
      hovered_ = Inside(input.x, input.y);
      window_.LetGoMouse(*this);
      // Pressing, dragging off and releasing outside leaves hovered_ false, so no click is raised.
      clicked = hovered_ && !disabled_;
      break;
    case MouseAction::CaptureLost:  // the press ends without a click
      held_ = hovered_ = false;
      break;
    default: return;  // the right button and the wheel never click
  }
  if (state() != before) Repaint();
  // After the switch back to the hovered picture, so the handler sees the button at rest.
  if (clicked) RaiseEvent(0);
}

void Button::Render(PixmapView picture) {
  picture.fill(0);
  const State shown = state();
  const auto index = static_cast<std::size_t>(shown);
  // The state's index picks the skin picture, with 0, the Normal picture, as the other choice.
  const SkinPicture* skin = SkinPictureOr(skin_, index, 0);
  Rect content = picture.bounds();
  if (skin) {
    const ConstPixmapView image =
        rendered_[index].Get(skin->image.view(), skin->margins, picture.width, picture.height);
    CopyPixmap(picture, image, 0, 0, picture.bounds());
    const Edges& in = skin->insets;
    // A 200 x 40 button with insets 10, 8, 10, 8 gives the content box {10, 8, 180, 24}.
    content = {in.left, in.top, picture.width - in.left - in.right, picture.height - in.top - in.bottom};
  }
  TextPainter* painter = window_.services().text;
  // Without a caption, a painter or room inside the insets, only the skin is drawn.
  if (caption_.empty() || painter == nullptr || content.empty()) return;
  TextLayout layout;
  layout.box = content;
  // Both set to 1 for the centred caption, kept on one line by wrap = false.
  layout.horizontal = 1;
  layout.vertical = 1;
  layout.wrap = false;
  painter->DrawText(picture, caption_.view(), font_, colour_, layout);
}

}  // namespace velmarin::kit
