// The kit's edit box: a white rounded box holding a wrapped text with its
// selection and caret, edited with the keyboard, an input method, the mouse
// and the clipboard; event 0 after each edit of the user.
//
// Properties (number - 8 = index): 8 text, 9 multi-line, 10 to 12 layout
// settings (kept), 13 input mode (kept), 14 mask character (kept), 15 skin
// (menu and scroll-bar pictures; kept), 16 and 17 kit settings, 18 maximum
// length in bytes (0: none), 19 font, 20 text colour (0x00BBGGRR),
// 21 visible, 22 layer alpha, 23 caret colour (ARGB), 24 selection colour
// (ARGB), 25 cursors, 26 disabled, 27 and 28 kit settings.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "kit/edit_layout.h"
#include "kit/edit_model.h"
#include "kit/kit_control.h"
#include "runtime/value.h"

namespace velmarin::kit {

class EditBox : public KitControl {
 public:
  EditBox(KitWindow& window, const runtime::ControlContext& context);

  runtime::PropertyValue GetProperty(int index) override;
  void SetProperty(int index, const runtime::PropertyValue& value) override;
  void OnMouse(const MouseInput& input) override;
  void OnKey(const KeyInput& input) override;
  void OnText(const TextInput& input) override;
  void OnFocusChanged(bool focused) override;
  void OnPlaceChanged(const Rect& place) override;

  const EditModel& model() const { return model_; }
  bool focused() const { return focused_; }
  const std::vector<EditLine>& Lines();
  int first_line() const { return first_line_; }

 protected:
  void Render(PixmapView picture) override;

 private:
  static constexpr int kCount = 21;

  int Measure(std::string_view cp936) const;
  int LineHeight();
  int VisibleLines();
  // The text offset nearest the point, in the box's pixels.
  std::size_t OffsetAtPoint(int x, int y);
  // The caret moved or the text changed: lay out again, keep the caret in view, redraw.
  void Changed(bool text_changed);
  // A command of the user ran; true: raise the "text changed" event.
  void Edited(bool raise);
  void MoveVertically(int lines, bool extend);
  const Pixmap& Background(int width, int height);

  EditModel model_;
  FontSpec font_;
  const runtime::FontDef* font_def_ = nullptr;
  std::uint32_t colour_ = 0;                    // 0x00BBGGRR
  std::uint32_t caret_colour_ = 0xFF000000;     // ARGB
  std::uint32_t selection_colour_ = 0x3C0088FF;  // ARGB
  bool visible_ = true;
  bool disabled_ = false;
  std::array<runtime::PropertyValue, kCount> kept_;

  // Laid out again after a change of the text, the font or the size.
  std::vector<EditLine> lines_;
  int line_height_ = 0;
  bool layout_valid_ = false;
  int first_line_ = 0;  // the top line shown
  bool focused_ = false;
  bool selecting_ = false;  // the left button drags a selection
  Pixmap background_;
};

}  // namespace velmarin::kit
