// The kit's skinned button: its state picture nine-sliced over the whole
// button, its caption centred in the skin's content insets, and event 0
// (clicked) for a left press and release on the same button.
//
// Properties: runtime::ButtonExProperty; visible, alpha, cursors and the kept
// settings are KitControl's.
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

  void OnMouse(const MouseInput& input) override;

  State state() const;

 protected:
  void Render(PixmapView picture) override;
  runtime::PropertyValue GetOwnProperty(int number) override;
  void SetOwnProperty(int number, const runtime::PropertyValue& value) override;

 private:
  bool Inside(int x, int y) const { return Rect{0, 0, place().w, place().h}.contains(x, y); }

  runtime::Text caption_;
  const runtime::SkinDef* skin_def_ = nullptr;
  std::vector<SkinPicture> skin_;
  std::array<NineSliceCache, 4> rendered_;  // per state: hovering costs no scaling
  const runtime::FontDef* font_def_ = nullptr;
  FontSpec font_;
  std::uint32_t colour_ = 0;  // 0x00BBGGRR
  bool disabled_ = false;

  bool hovered_ = false;  // the pointer is over the button
  bool held_ = false;     // the left button went down on this button and is still down
};

}  // namespace velmarin::kit
