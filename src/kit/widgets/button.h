// The kit's skinned button: its state picture nine-sliced over the whole
// button, its caption centred in the skin's content insets, and event 0
// (clicked) for a left press and release on the same button.
//
// Properties (number - 8 = index): 8 caption, 9 skin (pictures normal,
// hovered, pressed, disabled), 10 font, 11 caption colour (0x00BBGGRR),
// 12 visible, 13 layer alpha, 14 cursors, 15 disabled, 16 and 17 kit settings
// without effect.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "kit/pixels/nine_slice.h"
#include "kit/widgets/kit_control.h"
#include "kit/widgets/skin_picture.h"
#include "runtime/value.h"

namespace velmarin::kit {

class Button : public KitControl {
 public:
  // Also the order of the skin's pictures.
  enum class State { Normal, Hovered, Pressed, Disabled };

  Button(KitWindow& window, const runtime::ControlContext& context);

  runtime::PropertyValue GetProperty(int index) override;
  void SetProperty(int index, const runtime::PropertyValue& value) override;
  void OnMouse(const MouseInput& input) override;

  State state() const;

 protected:
  void Render(PixmapView picture) override;

 private:
  bool Inside(int x, int y) const { return Rect{0, 0, place().w, place().h}.contains(x, y); }

  runtime::Text caption_;
  const runtime::SkinDef* skin_def_ = nullptr;
  std::vector<SkinPicture> skin_;
  std::array<NineSliceCache, 4> rendered_;  // per state: hovering costs no scaling
  const runtime::FontDef* font_def_ = nullptr;
  FontSpec font_;
  std::uint32_t colour_ = 0;  // 0x00BBGGRR
  bool visible_ = true;
  runtime::PropertyValue cursors_;
  bool disabled_ = false;
  int setting_16_ = 0;
  int setting_17_ = 0;

  bool hovered_ = false;  // the pointer is over the button
  bool held_ = false;     // the left button went down on this button and is still down
};

}  // namespace velmarin::kit
