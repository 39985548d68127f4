// Edit box: properties, layout, drawing, scrolling, its menu, and the user's edits.
#include "kit/widgets/edit_box.h"

#include <algorithm>
#include <utility>

#include "kit/pixels/blend.h"
#include "kit/pixels/corner_clip.h"
#include "kit/pixels/nine_slice.h"
#include "kit/widgets/edit_menu.h"
#include "kit/widgets/font.h"
#include "kit/widgets/skin_set.h"
#include "runtime/property_numbers.h"

namespace velmarin::kit {
namespace {

using Property = runtime::EditboxExProperty;

// The input mode and the mask character are kept: the box takes any input.
constexpr int kKept[] = {Property::kKept10, Property::kKept11, Property::kKept12, Property::kInputMode,
                         Property::kMaskCharacter, Property::kKept16, Property::kKept17, Property::kCursors,
                         Property::kKept27, Property::kKept28};
// KitControl receives these through the constructor: the visible and alpha property numbers and
// the kept list. GetOwnProperty and SetOwnProperty below handle the box's own numbers.
constexpr SharedProperties kShared{Property::kVisible, Property::kAlpha, kKept, {}};

// The skin's pictures, in the order the definition lists them.
enum SkinPictureIndex : std::size_t {
  kMenuCurrent = 0,
  kMenuMuted = 1,
  kScrollThumb = 4,
  // Each arrow takes three consecutive pictures, chosen by adding DrawScrollBar's state (0, 1 or
  // 2) to its base. The up arrow uses 6, 7 and 8, and the down arrow uses 9, 10 and 11.
  kArrowUp = 6,    // normal, hovered, pressed
  kArrowDown = 9,  // normal, hovered, pressed
};

// The box's own look: its skin holds only menu and scroll-bar pictures.
constexpr int kPadding = 4;
// The outer frame's corners are clipped at this radius and the inner fill's at one less, because
// the fill sits one pixel in.
constexpr int kCornerRadius = 4;
constexpr Pixel kFrameColour = MakePixel(0xFF, 0xC8, 0xCC, 0xD2);
constexpr Pixel kFillColour = MakePixel(0xFF, 0xFF, 0xFF, 0xFF);
constexpr int kWheelLines = 3;
// A selected line break shows as this much of a space.
constexpr int kLineBreakWidth = 4;
// The scroll bar: as wide as its thumb picture, 2 pixels in from the frame,
// with its arrows' height at each end.
constexpr int kBarWidth = 13;
// For a box 200 wide, the bar sits at x = 200 - 2 - 13 = 185, and the text width drops from 192 to
// 177.
constexpr int kBarInset = 2;
constexpr int kArrowHeight = 12;
constexpr int kMinThumb = 16;
// The menu's captions: the kit's usual face, smaller than the text's.
constexpr int kMenuFontSize = 14;

// Blends one colour over a rectangle of the picture.
void BlendRect(PixmapView picture, const Rect& r, Pixel colour) {
  // Clipping first keeps the patch no larger than the picture; an empty intersection allocates and
  // draws nothing.
  const Rect clipped = r.intersect(picture.bounds());
  if (clipped.empty()) return;
  Pixmap patch(clipped.w, clipped.h);
  patch.view().fill(colour);
  BlendPixmap(picture, patch.view(), clipped.x, clipped.y);
}

// A skin picture blended unscaled, centred in `r`.
void DrawCentred(PixmapView picture, const SkinPicture* skin, const Rect& r) {
  // A missing skin picture or an empty image draws nothing.
  if (!skin || skin->image.empty()) return;
  const ConstPixmapView image = skin->image.view();
  // Odd leftovers round down. For example, a 9x7 image in a 13x12 rectangle lands 2 pixels in from
  // its left and 2 from its top.
  BlendPixmap(picture, image, r.x + (r.w - image.width) / 2, r.y + (r.h - image.height) / 2, 255, r);
}

}  // namespace

// The default font stands until the program sets kFont.
EditBox::EditBox(KitWindow& window, const runtime::ControlContext& context)
    : KitControl(window, context, &kShared), font_(DefaultFont()) {}

// Closing the menu removes its compositor layer and gives back the mouse and the keys if it was
// open.
EditBox::~EditBox() { CloseMenu(); }

// Colours come back as the same 32 bits cast to int32; an unknown number gives an empty value.
runtime::PropertyValue EditBox::GetOwnProperty(int number) {
  switch (number) {
    case Property::kText: return runtime::Text(model_.text());
    case Property::kMultiLine: return model_.multi_line ? 1 : 0;
    case Property::kSkin: return skin_def_;
    case Property::kMaxLength: return static_cast<std::int32_t>(model_.max_length);
    case Property::kFont: return font_def_;
    case Property::kTextColour: return static_cast<std::int32_t>(colour_);
    case Property::kCaretColour: return static_cast<std::int32_t>(caret_colour_);
    case Property::kSelectionColour: return static_cast<std::int32_t>(selection_colour_);
    case Property::kDisabled: return disabled_ ? 1 : 0;
    default: return {};
  }
}

void EditBox::SetOwnProperty(int number, const runtime::PropertyValue& value) {
  // The value is read as an int once; only the cases that need text or a font def read it
  // differently.
  const int v = runtime::AsInt(value);
  switch (number) {
    case Property::kText:
      // The program's write: stored and shown, no event.
      model_.SetText(runtime::AsText(value));
      // A new text starts the view at its top and is laid out again on next use. Unlike an edit by
      // the user, no event is raised.
      first_line_ = 0;
      layout_valid_ = false;
      break;
    case Property::kMultiLine:
      model_.multi_line = v != 0;
      layout_valid_ = false;
      break;
    case Property::kSkin:
      // Only pictures depend on the skin, so the layout stays valid.
      skin_def_ = SkinOf(value);
      skin_ = DecodeSkin(skin_def_, window_.skin_images());
      break;
    // Zero or a negative value is stored as 0. It returns without a repaint because nothing shown
    // changes.
    case Property::kMaxLength: model_.max_length = v > 0 ? static_cast<std::size_t>(v) : 0; return;
    case Property::kFont: {
      const auto* def = std::get_if<const runtime::FontDef*>(&value);
      font_def_ = def ? *def : nullptr;
      font_ = FontFromDef(font_def_);
      layout_valid_ = false;
      break;
    }
    case Property::kTextColour: colour_ = static_cast<std::uint32_t>(v); break;
    case Property::kCaretColour: caret_colour_ = static_cast<std::uint32_t>(v); break;
    case Property::kSelectionColour: selection_colour_ = static_cast<std::uint32_t>(v); break;
    case Property::kDisabled: disabled_ = v != 0; break;
    default: return;
  }
  // Every case that breaks out of the switch redraws; kMaxLength and unknown numbers returned
  // before this.
  Repaint();
}

void EditBox::OnPlaceChanged(const Rect& place) {
  // Both the text width and the visible line count depend on the size, so the lines must be broken
  // again.
  layout_valid_ = false;
  KitControl::OnPlaceChanged(place);
}

AdvanceFn EditBox::Advance() {
  // The cache is pointed at the text service and the box's font on every call. The returned
  // function measures through `this`, so it must not outlive the box.
  advances_.Use(window_.services().text, font_);
  return [this](std::string_view character) { return advances_.Advance(character); };
}

int EditBox::LineHeight() {
  advances_.Use(window_.services().text, font_);
  // At least 1, so VisibleLines and Overflows never divide or scale by zero.
  return std::max(1, advances_.line().height);
}

int EditBox::TextWidth() const {
  // The width depends on bar_shown_, so LayOut must set that flag before each BreakLines call.
  return place().w - 2 * kPadding - (bar_shown_ ? kBarWidth + kBarInset : 0);
}

Rect EditBox::TextArea() const { return {kPadding, kPadding, TextWidth(), place().h - 2 * kPadding}; }

// At least one line even when the box is shorter than a line. For example, a height of 100 with
// lines of 20 gives 92 / 20 = 4.
int EditBox::VisibleLines() { return std::max(1, (place().h - 2 * kPadding) / LineHeight()); }

bool EditBox::Overflows(std::size_t line_count) {
  // Computed in long long so that a very large line count times the height cannot overflow int.
  return static_cast<long long>(line_count) * LineHeight() > place().h - 2 * kPadding;
}

// With the bar only when the text does not fit without it; the bar narrows
// the text, which then only grows taller.
void EditBox::LayOut() {
  // The first pass assumes no bar. If its lines overflow, the second pass uses the narrower width.
  // No third check is needed: a narrower text only gets taller, so it still overflows.
  const AdvanceFn advance = Advance();
  bar_shown_ = false;
  lines_ = BreakLines(model_.text(), TextWidth(), model_.multi_line, advance);
  if (Overflows(lines_.size())) {
    bar_shown_ = true;
    lines_ = BreakLines(model_.text(), TextWidth(), model_.multi_line, advance);
  }
  layout_valid_ = true;
}

const std::vector<EditLine>& EditBox::Lines() {
  // Lines are laid out lazily, on first use after anything invalidated them.
  if (!layout_valid_) LayOut();
  return lines_;
}

ScrollBarGeometry EditBox::ScrollBar() {
  // For a 200x100 box the bar is {185, 2, 13, 96}.
  const Rect bar{place().w - kBarInset - kBarWidth, kBarInset, kBarWidth, place().h - 2 * kBarInset};
  return LayOutScrollBar(bar, kArrowHeight, kMinThumb, static_cast<int>(Lines().size()), VisibleLines(),
                         first_line_);
}

std::size_t EditBox::OffsetAtPoint(int x, int y) {
  const std::vector<EditLine>& lines = Lines();
  // A point above the padding maps to the row before the top. So a drag above the box reaches the
  // line just above the view, and Changed then scrolls it in. Rows past the end clamp to the last
  // line.
  const int row = y < kPadding ? -1 : (y - kPadding) / LineHeight();
  const int line = std::clamp(first_line_ + row, 0, static_cast<int>(lines.size()) - 1);
  // The x is made relative to the line's start before searching for the nearest character
  // boundary.
  return OffsetAt(model_.text(), lines[static_cast<std::size_t>(line)], x - kPadding, Advance());
}

int EditBox::CaretX() {
  const std::vector<EditLine>& lines = Lines();
  // XOf sums advances in advance units; PixelsOf turns them into pixels before the padding is
  // added.
  return kPadding + PixelsOf(XOf(model_.text(), lines[LineOf(lines, model_.caret())], model_.caret(), Advance()));
}

bool EditBox::ScrollTo(int first_line) {
  // The top may go no further than the last full page. For example, 30 lines with 4 visible allow
  // tops from 0 to 26. It returns false when nothing moved, so callers can skip the repaint.
  const int last = std::max(0, static_cast<int>(Lines().size()) - VisibleLines());
  const int top = std::clamp(first_line, 0, last);
  if (top == first_line_) return false;
  first_line_ = top;
  return true;
}

void EditBox::Changed(bool text_changed) {
  if (text_changed && layout_valid_) {
    // With a valid layout only the paragraphs around the model's last change are broken again.
    // Without one, the whole text is laid out on the Lines call below.
    ReflowLines(lines_, model_.text(), model_.last_change(), TextWidth(), model_.multi_line, Advance());
    // The text grew past the box or shrank back into it: the bar comes or goes.
    if (Overflows(lines_.size()) != bar_shown_) layout_valid_ = false;
  } else if (text_changed) {
    layout_valid_ = false;
  }
  const std::vector<EditLine>& lines = Lines();
  const int caret_line = static_cast<int>(LineOf(lines, model_.caret()));
  const int visible = VisibleLines();
  int top = first_line_;
  if (caret_line < top) top = caret_line;
  if (caret_line >= top + visible) top = caret_line - visible + 1;
  first_line_ = -1;  // so that ScrollTo always stores the clamped value
  ScrollTo(top);
  Repaint();
}

void EditBox::Edited(bool raise) {
  // False means the model changed nothing, so there is no layout, redraw or event.
  if (!raise) return;
  Changed(true);
  RaiseEvent(0);
}

void EditBox::RunCommand(int command) {
  switch (command) {
    case kEditSelectAll:
      model_.SelectAll();
      Changed(false);
      return;
    case kEditCopy:
      // Copying changes neither the text nor the caret, so nothing is redrawn.
      if (model_.has_selection()) window_.host().SetClipboardText(model_.selected());
      return;
    case kEditCut: {
      std::string cut;
      // The clipboard is written only when Cut reports that something was removed.
      const bool done = model_.Cut(cut);
      if (done) window_.host().SetClipboardText(cut);
      Edited(done);
      return;
    }
    case kEditPaste: {
      // Rather than '?' in place of what the code page cannot hold, no paste.
      bool lossy = false;
      // The host reports through `lossy` whether the clipboard text lost characters in the
      // conversion.
      const std::string text = window_.host().ClipboardText(&lossy);
      if (lossy) {
        window_.host().ShowNotice(kPasteNotHeldNotice);
        return;
      }
      Edited(model_.Paste(text));
      return;
    }
    case kEditUndo: Edited(model_.Undo()); return;
    default: return;
  }
}

void EditBox::MoveVertically(int lines_down, bool extend) {
  const std::vector<EditLine>& lines = Lines();
  const std::size_t line = LineOf(lines, model_.caret());
  const AdvanceFn advance = Advance();
  // The caret's pixel x is kept, so moving up or down lands on the nearest boundary at the same x
  // in the target line. On the first or last line the clamp keeps the same line.
  const int x = PixelsOf(XOf(model_.text(), lines[line], model_.caret(), advance));
  const int target = std::clamp(static_cast<int>(line) + lines_down, 0, static_cast<int>(lines.size()) - 1);
  model_.MoveCaretTo(OffsetAt(model_.text(), lines[static_cast<std::size_t>(target)], x, advance), extend);
}

void EditBox::OnFocusChanged(bool focused) {
  focused_ = focused;
  Repaint();
}

// The result is true when the bar took the input; the text then never sees it.
bool EditBox::OnScrollBarMouse(const MouseInput& input) {
  const ScrollBarGeometry bar = ScrollBar();
  const ScrollPart part = ScrollPartAt(bar, input.x, input.y);
  switch (input.action) {
    case MouseAction::LeftDown: {
      if (part == ScrollPart::None) return false;
      pressed_part_ = part;
      // The mouse is captured, so moves and the release still arrive while the pointer leaves the
      // box.
      window_.TakeMouse(*this);
      const int visible = VisibleLines();
      if (part == ScrollPart::Up) ScrollTo(first_line_ - 1);
      if (part == ScrollPart::Down) ScrollTo(first_line_ + 1);
      if (part == ScrollPart::PageUp) ScrollTo(first_line_ - visible);
      if (part == ScrollPart::PageDown) ScrollTo(first_line_ + visible);
      // The grab offset keeps the thumb from jumping. For example, if it is grabbed 5 pixels below
      // its top, each move places its top at the pointer's y minus 5.
      if (part == ScrollPart::Thumb) thumb_grab_ = input.y - bar.thumb.y;
      Repaint();
      return true;
    }
    case MouseAction::Move:
      if (pressed_part_ == ScrollPart::Thumb) {
        if (ScrollTo(FirstRowAtThumb(bar, static_cast<int>(Lines().size()), VisibleLines(), input.y - thumb_grab_)))
          Repaint();
        return true;
      }
      // While an arrow or a page area is held, moves are swallowed and the hover does not change.
      if (pressed_part_ != ScrollPart::None) return true;
      if (part != hovered_part_) {
        hovered_part_ = part;
        Repaint();
      }
      return part != ScrollPart::None;
    case MouseAction::LeftUp:
      if (pressed_part_ == ScrollPart::None) return false;
      pressed_part_ = ScrollPart::None;
      // On release, the hover follows the part now under the pointer.
      hovered_part_ = part;
      window_.LetGoMouse(*this);
      Repaint();
      return true;
    default: return false;
  }
}

void EditBox::OnMouse(const MouseInput& input) {
  if (input.action == MouseAction::CaptureLost) {
    // Another window took the mouse: a drag ends where it is, and the menu,
    // which held the mouse, closes with nothing run.
    selecting_ = false;
    if (menu_.open()) CloseMenu();
    // The press is cleared, and a redraw happens only when a bar part had been held.
    if (std::exchange(pressed_part_, ScrollPart::None) != ScrollPart::None) Repaint();
    return;
  }
  if (menu_.open()) {
    OnMenuMouse(input);
    return;
  }
  // Capture loss and the open menu are handled above, so a disabled box still closes its menu.
  if (disabled_) return;
  if (input.action == MouseAction::Leave) {
    if (hovered_part_ != ScrollPart::None) {
      hovered_part_ = ScrollPart::None;
      Repaint();
    }
    return;
  }
  // The bar gets input only while no text drag is running, so a selection dragged across the bar
  // keeps selecting. The Lines call also brings bar_shown_ up to date.
  if (!selecting_ && Lines().size() > 0 && bar_shown_ && OnScrollBarMouse(input)) return;
  switch (input.action) {
    case MouseAction::LeftDown:
      // With Shift the selection extends from its anchor; without it the caret just moves.
      model_.MoveCaretTo(OffsetAtPoint(input.x, input.y), (input.modifiers & kShift) != 0);
      selecting_ = true;
      window_.TakeMouse(*this);
      Changed(false);
      return;
    case MouseAction::Move:
      if (!selecting_) return;
      model_.MoveCaretTo(OffsetAtPoint(input.x, input.y), true);
      Changed(false);
      return;
    case MouseAction::LeftUp:
      if (!selecting_) return;
      selecting_ = false;
      window_.LetGoMouse(*this);
      return;
    case MouseAction::RightUp:
      // The menu opens only on a right release over the text area, not over the padding or the
      // bar.
      if (TextArea().contains(input.x, input.y)) OpenMenu(input.x, input.y);
      return;
    case MouseAction::Wheel:
      if (ScrollTo(first_line_ - input.wheel_steps * kWheelLines)) Repaint();
      return;
    default: return;
  }
}

void EditBox::OnKey(const KeyInput& input) {
  if (menu_.open()) {
    OnMenuKey(input);
    return;
  }
  if (disabled_ || !input.down) return;
  const bool shift = (input.modifiers & kShift) != 0;
  // Control with any other key falls through, so, for example, Control+Left moves like Left.
  if ((input.modifiers & kControl) != 0) {
    switch (input.virtual_key) {
      case 'A': RunCommand(kEditSelectAll); return;
      case 'C': RunCommand(kEditCopy); return;
      case 'X': RunCommand(kEditCut); return;
      case 'V': RunCommand(kEditPaste); return;
      case 'Z': RunCommand(kEditUndo); return;
      default: break;
    }
  }
  const std::vector<EditLine>& lines = Lines();
  // Home and End go to the ends of the caret's shown line, not of its paragraph.
  const EditLine& line = lines[LineOf(lines, model_.caret())];
  switch (input.virtual_key) {
    // Backspace arrives as a character in OnText; only Delete edits here.
    case key::kDelete: Edited(model_.Delete()); return;
    case key::kLeft: model_.MoveLeft(shift); break;
    case key::kRight: model_.MoveRight(shift); break;
    case key::kHome: model_.MoveCaretTo(line.begin, shift); break;
    case key::kEnd: model_.MoveCaretTo(line.end, shift); break;
    case key::kUp: MoveVertically(-1, shift); break;
    case key::kDown: MoveVertically(1, shift); break;
    // Any other key changes nothing and draws nothing.
    default: return;
  }
  Changed(false);
}

void EditBox::OnText(const TextInput& input) {
  // The character of the Enter that chose from the menu comes after it closed.
  const bool menu_enter = std::exchange(menu_enter_pending_, false);
  // Only a plain carriage return is skipped, and only once. The exchange clears the flag whatever
  // character comes next.
  if (menu_enter && !input.from_input_method && input.char_code == 0x0D) return;
  if (menu_.open() || disabled_) return;  // Enter and Escape belong to the menu
  if (input.from_input_method) {
    Edited(model_.InsertComposition(input.cp936));
    return;
  }
  switch (input.char_code) {
    // Backspace and Enter come as characters 0x08 and 0x0D; all others are typed.
    case 0x08: Edited(model_.Backspace()); return;
    case 0x0D: Edited(model_.Enter()); return;
    default: Edited(model_.TypeCharacter(input.char_code)); return;
  }
}

void EditBox::OpenMenu(int x, int y) {
  // The menu measures with its own cache at size 14 and style 0, so the text's cached advances
  // stay for the text's font.
  menu_advances_.Use(window_.services().text, [&] {
    FontSpec font = font_;
    font.size = kMenuFontSize;
    font.style = 0;
    return font;
  }());
  const PixmapView surface = window_.compositor().surface();
  // Without a surface, the bounds run from the window's origin to the box's bottom-right corner.
  const Rect bounds = surface.empty() ? Rect{0, 0, place().right(), place().bottom()} : surface.bounds();
  // Box pixels become window pixels by adding the box's place. The second argument tells
  // EditMenuItems whether the clipboard holds any text.
  menu_.Open(EditMenuItems(model_, !window_.host().ClipboardText(nullptr).empty()), place().x + x, place().y + y,
             bounds, menu_advances_);
  menu_layer_ = &window_.compositor().AddLayer(menu_.place());
  // The layer's picture is sized to the laid-out menu before the first render.
  menu_layer_->picture = Pixmap(menu_.place().w, menu_.place().h);
  RenderMenu();
  // Taking the mouse and the keys routes outside clicks to OnMenuMouse and every key to OnMenuKey
  // while the menu is open.
  window_.TakeMouse(*this);
  window_.TakeKeys(*this);
}

void EditBox::CloseMenu() {
  // Calling it with the menu closed does nothing, so the destructor and capture loss can always
  // call it.
  if (!menu_.open()) return;
  menu_.Close();
  window_.compositor().RemoveLayer(*menu_layer_);
  menu_layer_ = nullptr;
  window_.LetGoMouse(*this);
  window_.LetGoKeys(*this);
}

void EditBox::RenderMenu() {
  if (!menu_layer_) return;
  menu_.Render(menu_layer_->picture.view(), window_.services().text, menu_advances_,
               {SkinPictureOr(skin_, kMenuCurrent, kMenuCurrent), SkinPictureOr(skin_, kMenuMuted, kMenuCurrent)});
  window_.compositor().PictureChanged(*menu_layer_);
}

void EditBox::OnMenuMouse(const MouseInput& input) {
  // Box pixels become menu pixels. For example, with the box at (50,40) and the menu at (120,90),
  // the input (80,60) becomes (10,10).
  const int x = input.x + place().x - menu_.place().x, y = input.y + place().y - menu_.place().y;
  const bool inside = Rect{0, 0, menu_.place().w, menu_.place().h}.contains(x, y);
  switch (input.action) {
    case MouseAction::Move:
      if (menu_.PointAt(x, y)) RenderMenu();
      return;
    case MouseAction::LeftDown:
    case MouseAction::RightDown:
      if (!inside) CloseMenu();  // a click elsewhere only closes the menu
      return;
    case MouseAction::LeftUp:
    case MouseAction::RightUp: {
      const int item = menu_.ItemAt(x, y);
      // A release over a separator, a disabled item or outside the menu leaves it open.
      if (item == ContextMenu::kNoItem) return;
      const MenuItem& chosen = menu_.items()[static_cast<std::size_t>(item)];
      if (!chosen.enabled) return;
      // The command is copied first because CloseMenu clears the items that `chosen` refers to.
      const int command = chosen.command;
      CloseMenu();
      RunCommand(command);
      return;
    }
    default: return;
  }
}

void EditBox::OnMenuKey(const KeyInput& input) {
  if (!input.down) return;
  switch (input.virtual_key) {
    case key::kEscape: CloseMenu(); return;
    case key::kUp:
    case key::kDown:
      menu_.Step(input.virtual_key == key::kUp ? -1 : 1);
      RenderMenu();
      return;
    case key::kReturn: {
      if (menu_.current() == ContextMenu::kNoItem) return;
      const MenuItem& chosen = menu_.items()[static_cast<std::size_t>(menu_.current())];
      if (!chosen.enabled) return;
      const int command = chosen.command;
      CloseMenu();
      // The carriage-return character of this Enter arrives after the menu has closed; OnText
      // drops it.
      menu_enter_pending_ = true;
      RunCommand(command);
      return;
    }
    default: return;
  }
}

const Pixmap& EditBox::Background(int width, int height) {
  // The background is rebuilt only when the size changes.
  if (background_.width() == width && background_.height() == height) return background_;
  background_ = Pixmap(width, height);
  // The whole area is filled with the frame colour; the fill then covers all but a one-pixel rim.
  background_.view().fill(kFrameColour);
  ClipCorners(background_.view(), kCornerRadius);
  // A box 2 pixels or less on a side shows only the frame.
  if (width > 2 && height > 2) {
    Pixmap inside(width - 2, height - 2);
    inside.view().fill(kFillColour);
    ClipCorners(inside.view(), kCornerRadius - 1);
    BlendPixmap(background_.view(), inside.view(), 1, 1);
  }
  return background_;
}

void EditBox::DrawScrollBar(PixmapView picture) {
  const ScrollBarGeometry bar = ScrollBar();
  auto state = [&](ScrollPart part) -> std::size_t {
    // Pressed wins. Hover shows only when nothing is pressed. For example, a hovered down arrow
    // uses picture 9 + 1 = 10.
    if (pressed_part_ == part) return 2;
    return hovered_part_ == part && pressed_part_ == ScrollPart::None ? 1 : 0;
  };
  DrawCentred(picture, SkinPictureOr(skin_, kArrowUp + state(ScrollPart::Up), kArrowUp), bar.up);
  DrawCentred(picture, SkinPictureOr(skin_, kArrowDown + state(ScrollPart::Down), kArrowDown), bar.down);
  const SkinPicture* thumb = SkinPictureOr(skin_, kScrollThumb, kScrollThumb);
  if (thumb && !thumb->image.empty() && !bar.thumb.empty()) {
    Pixmap drawn(bar.thumb.w, bar.thumb.h);
    // The thumb picture is stretched to the thumb's rectangle with its nine-slice margins.
    DrawNineSlice(thumb->image.view(), thumb->margins, drawn.view());
    BlendPixmap(picture, drawn.view(), bar.thumb.x, bar.thumb.y);
  }
}

void EditBox::Render(PixmapView picture) {
  // Clearing first leaves the clipped corners transparent under the background.
  picture.fill(0);
  CopyPixmap(picture, Background(picture.width, picture.height).view(), 0, 0, picture.bounds());

  const std::vector<EditLine>& lines = Lines();
  const std::string_view text = model_.text();
  const AdvanceFn advance = Advance();
  TextPainter* painter = window_.services().text;
  const int line_height = LineHeight();
  const Rect area = TextArea();
  const Pixel selection = PremultipliedFromArgb(selection_colour_);
  const std::size_t sel_start = model_.selection_start(), sel_end = model_.selection_end();
  auto x_of = [&](const EditLine& line, std::size_t pos) {
    return kPadding + PixelsOf(XOf(text, line, pos, advance));
  };

  // Only the lines in view are measured and drawn.
  std::vector<int> glyph_x;
  // Drawing starts at the top line shown and stops at the first line whose top is below the text
  // area.
  for (std::size_t i = static_cast<std::size_t>(first_line_); i < lines.size(); ++i) {
    const int y = kPadding + static_cast<int>(i - static_cast<std::size_t>(first_line_)) * line_height;
    if (y >= area.bottom()) break;
    const EditLine& line = lines[i];
    // The last visible line may be cut short in height.
    const int height = std::min(line_height, area.bottom() - y);

    // The selection lies behind the text.
    const std::size_t s = std::max(sel_start, line.begin), e = std::min(sel_end, line.end);
    // Wrapped lines share a boundary, and a real break leaves a gap. For example, "ab\r\ncd" gives
    // {0,2} then {4,6}, while "ab cd" wrapped gives {0,3} then {3,5}.
    const bool line_break = i + 1 < lines.size() && lines[i + 1].begin != line.end;
    const bool break_selected = line_break && sel_start <= line.end && sel_end > line.end;
    if (s < e || break_selected) {
      const int x0 = s < e ? x_of(line, s) : x_of(line, line.end);
      // The selected break adds 4 pixels after the line's selected part, or after its end when
      // only the break is selected.
      const int x1 = (s < e ? x_of(line, e) : x0) + (break_selected ? kLineBreakWidth : 0);
      BlendRect(picture, Rect{x0, y, x1 - x0, height}.intersect(area), selection);
    }
    if (painter && line.end > line.begin) {
      const std::string_view shown = text.substr(line.begin, line.end - line.begin);
      // Places fills glyph_x with the positions of the shown characters; one vector is reused for
      // every line.
      advances_.Places(shown, glyph_x);
      painter->DrawLine(picture, shown, glyph_x.data(), kPadding, y, font_, colour_, area);
    }
  }

  if (focused_ && !disabled_) {
    const std::size_t caret_line = LineOf(lines, model_.caret());
    const int row = static_cast<int>(caret_line) - first_line_;
    const int y = kPadding + row * line_height;
    // A caret above the view (negative row) or below the text area is not drawn.
    if (row >= 0 && y < area.bottom()) {
      const int x = x_of(lines[caret_line], model_.caret());
      BlendRect(picture, {x, y, 1, std::min(line_height, area.bottom() - y)},
                PremultipliedFromArgb(caret_colour_));
    }
  }
  // The bar is drawn last, over any text beneath it.
  if (bar_shown_) DrawScrollBar(picture);
}

}  // namespace velmarin::kit
