// The kit's label: a text drawn over a background colour in one layout box,
// aligned and optionally wrapped, with optional hover and press colours.
//
// Properties: runtime::LabelExProperty; visible, alpha, cursors and the kept
// settings are KitControl's.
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

  void OnMouse(const MouseInput& input) override;

 protected:
  void Render(PixmapView picture) override;
  runtime::PropertyValue GetOwnProperty(int number) override;
  void SetOwnProperty(int number, const runtime::PropertyValue& value) override;

 private:
  std::uint32_t TextColour() const;

  runtime::Text text_;
  int alignment_ = 0;
  bool wrap_ = true;
  const runtime::FontDef* font_def_ = nullptr;
  FontSpec font_;
  std::uint32_t colour_ = 0;       // 0x00BBGGRR
  std::uint32_t background_ = 0;   // 0xAARRGGBB, straight
  int state_colours_ = 0;          // above 0: the hovered and pressed colours apply
  std::uint32_t hovered_colour_ = 0;
  std::uint32_t pressed_colour_ = 0;
  int disabled_ = 0;

  bool hovered_ = false;
  bool pressed_ = false;
  AdvanceCache advances_;
};

}  // namespace velmarin::kit
