// The kit's edit box: a white rounded box holding a wrapped text with its
// selection and caret, a vertical scroll bar when the text is taller than the
// box, and a context menu; edited with the keyboard, an input method, the
// mouse and the clipboard; event 0 after each edit of the user.
//
// Properties: runtime::EditboxExProperty; visible, alpha, cursors and the
// kept settings (the input mode and mask character among them) are
// KitControl's.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/widgets/advance_cache.h"
#include "kit/widgets/context_menu.h"
#include "kit/widgets/edit_layout.h"
#include "kit/widgets/edit_model.h"
#include "kit/widgets/kit_control.h"
#include "kit/widgets/scroll_bar.h"
#include "kit/widgets/skin_picture.h"
#include "runtime/value.h"

namespace velmarin::kit {

class EditBox : public KitControl {
 public:
  EditBox(KitWindow& window, const runtime::ControlContext& context);
  ~EditBox() override;

  void OnMouse(const MouseInput& input) override;
  void OnKey(const KeyInput& input) override;
  void OnText(const TextInput& input) override;
  void OnFocusChanged(bool focused) override;
  void OnPlaceChanged(const Rect& place) override;

  const EditModel& model() const { return model_; }
  bool focused() const { return focused_; }
  const std::vector<EditLine>& Lines();
  int first_line() const { return first_line_; }
  int VisibleLines();
  bool scroll_bar_shown() { return Lines(), bar_shown_; }
  // The scroll bar's parts, in the box's pixels.
  ScrollBarGeometry ScrollBar();
  // Where the caret is drawn, in the box's pixels (its line's top).
  int CaretX();
  const ContextMenu& menu() const { return menu_; }

 protected:
  void Render(PixmapView picture) override;
  runtime::PropertyValue GetOwnProperty(int number) override;
  void SetOwnProperty(int number, const runtime::PropertyValue& value) override;

 private:
  AdvanceFn Advance();
  int LineHeight();
  int TextWidth() const;
  Rect TextArea() const;
  bool Overflows(std::size_t line_count);
  void LayOut();
  // The text offset nearest the point, in the box's pixels.
  std::size_t OffsetAtPoint(int x, int y);
  // The caret moved or the text changed: lay out again, keep the caret in view, redraw.
  void Changed(bool text_changed);
  // A command of the user ran; true: raise the "text changed" event.
  void Edited(bool raise);
  void RunCommand(int command);
  void MoveVertically(int lines, bool extend);
  bool ScrollTo(int first_line);
  const Pixmap& Background(int width, int height);
  void DrawScrollBar(PixmapView picture);

  bool OnScrollBarMouse(const MouseInput& input);
  void OpenMenu(int x, int y);
  void CloseMenu();
  void OnMenuMouse(const MouseInput& input);
  void OnMenuKey(const KeyInput& input);
  void RenderMenu();

  EditModel model_;
  FontSpec font_;
  const runtime::FontDef* font_def_ = nullptr;
  const runtime::SkinDef* skin_def_ = nullptr;
  std::vector<SkinPicture> skin_;
  std::uint32_t colour_ = 0;                    // 0x00BBGGRR
  std::uint32_t caret_colour_ = 0xFF000000;     // ARGB
  std::uint32_t selection_colour_ = 0x3C0088FF;  // ARGB
  bool disabled_ = false;

  // Laid out again whole after a change of the font, the size or the scroll
  // bar; after an edit only in the paragraphs it touched.
  AdvanceCache advances_;
  std::vector<EditLine> lines_;
  bool layout_valid_ = false;
  bool bar_shown_ = false;
  int first_line_ = 0;  // the top line shown
  bool focused_ = false;
  bool selecting_ = false;  // the left button drags a selection
  Pixmap background_;

  ScrollPart hovered_part_ = ScrollPart::None;
  ScrollPart pressed_part_ = ScrollPart::None;
  int thumb_grab_ = 0;  // the pointer's distance below the thumb's top while dragging it

  ContextMenu menu_;
  AdvanceCache menu_advances_;
  Layer* menu_layer_ = nullptr;
  bool menu_enter_pending_ = false;  // Enter chose from the menu; its character is not typed
};

}  // namespace velmarin::kit
