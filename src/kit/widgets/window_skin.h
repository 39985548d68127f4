// The kit's window skin, owner of the window layer: the skin picture
// nine-sliced over the whole window, the title, the minimise and close
// buttons, and the moving and sizing of the window by its title and edges.
//
// Properties (number - 8 = index): 8 drawing mode, 9 and 10 the frame's outer
// and inner line colours (ARGB), 11 skin picture, 12 and 13 kit settings,
// 14 caption buttons (six pictures: minimise normal, hovered, pressed, then
// close normal, hovered, pressed), 15 icon shown, 16 title shown, 17 caption
// buttons shown, 18 sizing by the edges, 19 moving by the title (below 1:
// off), 20 and 21 kit settings, 22 layered, 23 window opacity, 24 title font,
// 25 title colour (0x00BBGGRR), 26 kit setting, 27 skin alpha, 28 to 31 kit
// settings, 32 icon picture (file bytes), 33 title, 34 kit block, 35 disabled,
// 36 to 41 kit settings. Values not named for an effect are kept and returned.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "kit/widgets/kit_control.h"
#include "kit/widgets/skin_picture.h"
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

  runtime::PropertyValue GetProperty(int index) override;
  void SetProperty(int index, const runtime::PropertyValue& value) override;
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

 private:
  static constexpr int kCount = 34;

  int Int(int index) const { return runtime::AsInt(values_[index]); }
  bool Flag(int index) const { return Int(index) != 0; }
  // The picture of a caption button for its state: normal, hovered or pressed.
  const SkinPicture* ButtonPicture(CaptionButton button) const;
  void DecodeIcon();

  std::array<runtime::PropertyValue, kCount> values_;
  std::vector<SkinPicture> skin_;
  std::vector<SkinPicture> buttons_;
  Pixmap icon_;  // 16 x 16, or empty
  FontSpec title_font_;

  CaptionButton hot_ = CaptionButton::None;   // under the pointer
  CaptionButton held_ = CaptionButton::None;  // pressed and not yet released
};

}  // namespace velmarin::kit
