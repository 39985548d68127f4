// The kit's window skin, owner of the window layer: the skin picture
// nine-sliced over the whole window, the title, the minimise and close
// buttons, and the moving and sizing of the window by its title and edges.
//
// Properties: runtime::WindowExProperty, every one kept here and returned as
// written; those without an effect are only kept. The window skin has no
// visible or alpha property of its own: it shares nothing with KitControl.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "kit/widgets/kit_control.h"
#include "kit/widgets/skin_picture.h"
#include "runtime/property_numbers.h"
#include "runtime/value.h"

namespace velmarin::kit {

// Window hit codes for the system's move and sizing loops.
namespace hit {
constexpr int kCaption = 2;
constexpr int kLeft = 10, kRight = 11, kTop = 12, kTopLeft = 13, kTopRight = 14;
constexpr int kBottom = 15, kBottomLeft = 16, kBottomRight = 17;
}  // namespace hit

// The sizing hit code of a window point, or 0 away from the edges: a band of
// `band` pixels along each edge, and corners `corner` pixels along each side.
int SizingHitCode(int x, int y, int width, int height, int band, int corner);

class WindowSkin : public KitControl {
 public:
  enum class CaptionButton { None, Minimise, Close };

  // Takes the whole window whatever the definition's place: the size of the
  // window picture, or the definition's size while there is none.
  WindowSkin(KitWindow& window, const runtime::ControlContext& context);

  void OnMouse(const MouseInput& input) override;
  // The skin always covers the whole window; the program cannot move it.
  void OnPlaceChanged(const Rect& place) override;

  // The window's new size, after the user sized it.
  void OnWindowResized(int width, int height) override;

  Rect ButtonRect(CaptionButton button) const;
  CaptionButton ButtonAt(int x, int y) const;
  Rect TitleBox() const;

 protected:
  void Render(PixmapView picture) override;
  runtime::PropertyValue GetOwnProperty(int number) override;
  void SetOwnProperty(int number, const runtime::PropertyValue& value) override;

 private:
  static constexpr int kCount = runtime::WindowExProperty::kEnd - runtime::kFirstKindProperty;

  static bool Known(int number) {
    return number >= runtime::kFirstKindProperty && number < runtime::WindowExProperty::kEnd;
  }
  // The value of a known property number.
  runtime::PropertyValue& Value(int number) { return values_[number - runtime::kFirstKindProperty]; }
  const runtime::PropertyValue& Value(int number) const { return values_[number - runtime::kFirstKindProperty]; }
  int Int(int number) const { return runtime::AsInt(Value(number)); }
  bool Flag(int number) const { return Int(number) != 0; }
  // The picture of a caption button for its state: normal, hovered or pressed.
  const SkinPicture* ButtonPicture(CaptionButton button) const;
  void DecodeIcon();
  // The icon as drawn, taken from its opening on first use.
  const Pixmap& Icon();

  std::array<runtime::PropertyValue, kCount> values_;
  std::vector<SkinPicture> skin_;
  std::vector<SkinPicture> buttons_;
  Pixmap icon_;  // 16 x 16, or empty
  // The icon's bytes opening ahead; it reads Value(kIcon), so it goes before values_ does.
  Ahead<OpenedPicture> icon_opening_;
  FontSpec title_font_;

  CaptionButton hot_ = CaptionButton::None;   // under the pointer
  CaptionButton held_ = CaptionButton::None;  // pressed and not yet released
};

}  // namespace velmarin::kit
