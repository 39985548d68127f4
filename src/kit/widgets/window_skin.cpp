// Window skin: the window layer's drawing and the caption's buttons, moving and sizing.
#include "kit/widgets/window_skin.h"

#include "kit/pixels/blend.h"
#include "kit/pixels/nine_slice.h"
#include "kit/pixels/scale.h"
#include "kit/widgets/font.h"
#include "kit/widgets/skin_set.h"
#include "runtime/property_numbers.h"

namespace velmarin::kit {
namespace {

using Property = runtime::WindowExProperty;

// The title bar's layout: an icon at (10, 15), the title after it on a
// 16-pixel line; the caption buttons 17 from the top, their row ending 15
// from the right.
constexpr int kIconLeft = 10, kIconSize = 16, kIconGap = 5;
constexpr int kTitleTop = 15, kTitleLine = 16, kTitleGap = 6;
constexpr int kButtonsTop = 17, kButtonsRight = 15;
constexpr int kButtonWidth = 21, kButtonHeight = 15;  // without pictures
// The blue band of the skin's top rows: a press there moves the window.
constexpr int kTitleBand = 47;
// Sizing zones along the edges, and how far a corner reaches along each side.
constexpr int kSizingBand = 4, kSizingCorner = 12;

}  // namespace

int SizingHitCode(int x, int y, int width, int height, int band, int corner) {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  const bool left = x < band, right = x >= width - band, top = y < band, bottom = y >= height - band;
  if (!left && !right && !top && !bottom) return 0;
  // Near a corner the diagonal wins, so the corner is easy to catch.
  const bool near_left = x < corner, near_right = x >= width - corner;
  const bool near_top = y < corner, near_bottom = y >= height - corner;
  if ((top && near_left) || (left && near_top)) return hit::kTopLeft;
  if ((top && near_right) || (right && near_top)) return hit::kTopRight;
  if ((bottom && near_left) || (left && near_bottom)) return hit::kBottomLeft;
  if ((bottom && near_right) || (right && near_bottom)) return hit::kBottomRight;
  if (left) return hit::kLeft;
  if (right) return hit::kRight;
  return top ? hit::kTop : hit::kBottom;
}

WindowSkin::WindowSkin(KitWindow& window, const runtime::ControlContext& context)
    : KitControl(window, context), title_font_(DefaultFont()) {
  // Neutral settings: title and caption buttons shown, moving on, opaque.
  Value(Property::kTitleShown) = 1;
  Value(Property::kButtonsShown) = 1;
  Value(Property::kMoving) = 1;
  Value(Property::kOpacity) = 255;
  Value(Property::kSkinAlpha) = 255;

  // The window picture exists before the first control and has the window's size.
  const PixmapView surface = window_.compositor().surface();
  const Rect whole = surface.empty() ? place() : surface.bounds();
  KitControl::OnPlaceChanged({0, 0, whole.w, whole.h});
}

void WindowSkin::OnPlaceChanged(const Rect& place) { (void)place; }

void WindowSkin::OnWindowResized(int width, int height) { KitControl::OnPlaceChanged({0, 0, width, height}); }

runtime::PropertyValue WindowSkin::GetOwnProperty(int number) {
  if (!Known(number)) return {};
  return runtime::CopyValue(Value(number));
}

void WindowSkin::SetOwnProperty(int number, const runtime::PropertyValue& value) {
  if (!Known(number)) return;
  if (number == Property::kIcon) icon_opening_.Take();  // it reads the bytes about to go
  Value(number) = runtime::CopyValue(value);
  switch (number) {
    case Property::kSkin:
      skin_ = DecodeSkin(SkinOf(value), window_.skin_images());
      break;
    case Property::kCaptionButtons:
      buttons_ = DecodeSkin(SkinOf(value), window_.skin_images());
      break;
    case Property::kTitleFont: {
      const auto* def = std::get_if<const runtime::FontDef*>(&value);
      title_font_ = FontFromDef(def ? *def : nullptr);
      break;
    }
    case Property::kIcon: DecodeIcon(); break;
    case Property::kDisabled:
      if (Flag(Property::kDisabled)) hot_ = held_ = CaptionButton::None;
      break;
    case Property::kIconShown:
    case Property::kTitleShown:
    case Property::kButtonsShown:
    case Property::kTitleColour:
    case Property::kSkinAlpha:
    case Property::kTitle: break;
    default: return;  // kept, no effect on the look
  }
  Repaint();
}

// The icon opens ahead, beside the window's other pictures, and is drawn
// small: it is read at that size.
void WindowSkin::DecodeIcon() {
  icon_ = Pixmap();
  const auto* bytes = std::get_if<runtime::ByteArray>(&Value(Property::kIcon));
  PictureDecoder* decoder = window_.services().decoder;
  if (bytes == nullptr || bytes->empty() || decoder == nullptr) return;
  icon_opening_ = decoder->OpenAhead(bytes->data(), bytes->size());
}

const Pixmap& WindowSkin::Icon() {
  if (icon_opening_.pending()) {
    OpenedPicture opened = icon_opening_.Take();
    if (opened.source && opened.first_decodes) icon_ = opened.source->DecodeFrameAt(0, kIconSize, kIconSize);
  }
  return icon_;
}

Rect WindowSkin::ButtonRect(CaptionButton button) const {
  if (button == CaptionButton::None || !Flag(Property::kButtonsShown)) return {};
  auto size = [&](std::size_t picture) {
    const SkinPicture* p = picture < buttons_.size() ? &buttons_[picture] : nullptr;
    return p && !p->image.empty() ? Rect{0, 0, p->image.width(), p->image.height()}
                                  : Rect{0, 0, kButtonWidth, kButtonHeight};
  };
  const Rect close = size(3), minimise = size(0);
  const int close_x = place().w - kButtonsRight - close.w;
  if (button == CaptionButton::Close) return {close_x, kButtonsTop, close.w, close.h};
  return {close_x - minimise.w, kButtonsTop, minimise.w, minimise.h};
}

WindowSkin::CaptionButton WindowSkin::ButtonAt(int x, int y) const {
  for (CaptionButton b : {CaptionButton::Minimise, CaptionButton::Close})
    if (ButtonRect(b).contains(x, y)) return b;
  return CaptionButton::None;
}

Rect WindowSkin::TitleBox() const {
  const int left = Flag(Property::kIconShown) ? kIconLeft + kIconSize + kIconGap : kIconLeft + kIconGap;
  const int right = Flag(Property::kButtonsShown) ? ButtonRect(CaptionButton::Minimise).x - kTitleGap
                                                  : place().w - kButtonsRight;
  return {left, kTitleTop, right - left, kTitleLine};
}

const SkinPicture* WindowSkin::ButtonPicture(CaptionButton button) const {
  const std::size_t first = button == CaptionButton::Minimise ? 0 : 3;
  std::size_t state = 0;
  if (held_ != CaptionButton::None)
    state = held_ == button && hot_ == button ? 2 : 0;
  else if (hot_ == button)
    state = 1;
  return SkinPictureOr(buttons_, first + state, first);
}

void WindowSkin::Render(PixmapView picture) {
  picture.fill(0);
  if (const SkinPicture* skin = SkinPictureOr(skin_, 0, 0)) {
    // Stretched for this render only: the layer keeps the result, and the
    // skin draws again only when the pointer meets a caption button.
    Pixmap image(picture.width, picture.height);
    DrawNineSlice(skin->image.view(), skin->margins, image.view());
    BlendPixmap(picture, image.view(), 0, 0, Int(Property::kSkinAlpha));
  }
  if (Flag(Property::kIconShown) && !Icon().empty()) BlendPixmap(picture, icon_.view(), kIconLeft, kTitleTop);

  TextPainter* painter = window_.services().text;
  const std::string_view title = runtime::AsText(Value(Property::kTitle));
  const Rect box = TitleBox();
  if (Flag(Property::kTitleShown) && painter && !title.empty() && !box.empty()) {
    TextLayout layout;
    layout.box = box;
    layout.vertical = 1;
    layout.wrap = false;
    painter->DrawText(picture, title, title_font_, static_cast<std::uint32_t>(Int(Property::kTitleColour)), layout);
  }

  for (CaptionButton b : {CaptionButton::Minimise, CaptionButton::Close}) {
    const Rect r = ButtonRect(b);
    if (const SkinPicture* p = ButtonPicture(b); p && !r.empty()) BlendPixmap(picture, p->image.view(), r.x, r.y);
  }
}

void WindowSkin::OnMouse(const MouseInput& input) {
  if (Flag(Property::kDisabled)) return;
  const CaptionButton hot_before = hot_, held_before = held_;
  CaptionButton clicked = CaptionButton::None;
  switch (input.action) {
    case MouseAction::Move: hot_ = ButtonAt(input.x, input.y); break;
    case MouseAction::Leave: hot_ = CaptionButton::None; break;
    case MouseAction::LeftDown: {
      hot_ = ButtonAt(input.x, input.y);
      if (hot_ != CaptionButton::None) {
        held_ = hot_;
        window_.TakeMouse(*this);
        break;
      }
      const int sizing = Flag(Property::kSizing)
                             ? SizingHitCode(input.x, input.y, place().w, place().h, kSizingBand, kSizingCorner)
                             : 0;
      if (sizing != 0) {
        window_.host().BeginSystemDrag(sizing);
      } else if (Int(Property::kMoving) >= 1 && input.y >= 0 && input.y < kTitleBand && input.x >= 0 &&
                 input.x < place().w) {
        window_.host().BeginSystemDrag(hit::kCaption);
      }
      break;
    }
    case MouseAction::LeftUp:
      if (held_ == CaptionButton::None) return;
      hot_ = ButtonAt(input.x, input.y);
      if (hot_ == held_) clicked = held_;
      held_ = CaptionButton::None;
      window_.LetGoMouse(*this);
      // The window goes away or shrinks to the taskbar: no hover picture to come back to.
      if (clicked != CaptionButton::None) hot_ = CaptionButton::None;
      break;
    case MouseAction::CaptureLost: hot_ = held_ = CaptionButton::None; break;
    default: return;
  }
  if (hot_ != hot_before || held_ != held_before) Repaint();
  // Last: minimising re-enters the window's procedure before it returns (the
  // close is only posted, so the window outlives this call).
  if (clicked == CaptionButton::Minimise) window_.host().RequestMinimise();
  if (clicked == CaptionButton::Close) window_.host().RequestClose();
}

}  // namespace velmarin::kit
