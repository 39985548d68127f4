// The kit's label: a text drawn over a background colour in one layout box,
// aligned and optionally wrapped, with optional hover and press colours.
//
// Properties (number - 8 = index): 8 text, 9 alignment code (horizontal =
// code / 3, vertical = code % 3), 10 word wrap, 11 kit setting, 12 font,
// 13 text colour (0x00BBGGRR), 14 background (0xAARRGGBB), 15 visible,
// 16 layer alpha, 17 state colours on, 18 hovered colour, 19 pressed colour,
// 20 cursors, 21 disabled, 22 kit setting.
#pragma once

#include <cstdint>

#include "kit/widgets/advance_cache.h"
#include "kit/widgets/kit_control.h"
#include "kit/widgets/services.h"
#include "runtime/value.h"

namespace velmarin::kit {

// The text layout of an alignment code over `box`; codes outside 0..8 align
// top-left.
TextLayout LabelLayout(int alignment, bool wrap, const Rect& box);

class Label : public KitControl {
 public:
  Label(KitWindow& window, const runtime::ControlContext& context);

  runtime::PropertyValue GetProperty(int index) override;
  void SetProperty(int index, const runtime::PropertyValue& value) override;
  void OnMouse(const MouseInput& input) override;

 protected:
  void Render(PixmapView picture) override;

 private:
  std::uint32_t TextColour() const;

  runtime::Text text_;
  int alignment_ = 0;
  bool wrap_ = true;
  int kit_setting_11_ = 0;
  const runtime::FontDef* font_def_ = nullptr;
  FontSpec font_;
  std::uint32_t colour_ = 0;       // 0x00BBGGRR
  std::uint32_t background_ = 0;   // 0xAARRGGBB, straight
  bool visible_ = true;
  int state_colours_ = 0;          // above 0: the hovered and pressed colours apply
  std::uint32_t hovered_colour_ = 0;
  std::uint32_t pressed_colour_ = 0;
  runtime::PropertyValue cursors_;
  int disabled_ = 0;
  int kit_setting_22_ = 0;

  bool hovered_ = false;
  bool pressed_ = false;
  AdvanceCache advances_;
};

}  // namespace velmarin::kit
