// Edit box: properties, layout, drawing, and the user's edits.
#include "kit/edit_box.h"

#include <algorithm>

#include "kit/blend.h"
#include "kit/corner_clip.h"
#include "kit/font.h"

namespace velmarin::kit {
namespace {

// Indices not named here fall to the default branch of GetProperty and SetProperty and are kept as
// given. kFont follows kMaxLength, so the named ones run from 11 to 16, then kDisabled at 18.
enum Property {
  kText = 0,
  kMultiLine = 1,
  kMaxLength = 10,
  kFont,
  kColour,
  kVisible,
  kAlpha,
  kCaretColour,
  kSelectionColour,
  kDisabled = 18,
};

// The box's own look: its skin holds only menu and scroll-bar pictures.
constexpr int kPadding = 4;
// The inner fill uses a radius one less than the frame's, so the one-pixel frame follows the
// rounded corner.
constexpr int kCornerRadius = 4;
constexpr Pixel kFrameColour = MakePixel(0xFF, 0xC8, 0xCC, 0xD2);
constexpr Pixel kFillColour = MakePixel(0xFF, 0xFF, 0xFF, 0xFF);
constexpr int kWheelLines = 3;
// A selected line break shows as this much of a space.
constexpr int kLineBreakWidth = 4;
// A sample with ascent, descent and a full-height character (Ag国) for the line height.
constexpr std::string_view kLineSample = "Ag\xB9\xFA";

// The argument is split as 0xAARRGGBB and premultiplied. For example, 0x80FF0000 passes alpha
// 0x80, red 0xFF, green 0 and blue 0.
Pixel FromArgb(std::uint32_t argb) {
  return PremultipliedPixel(argb >> 24, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

// Blends one colour over a rectangle of the picture.
void BlendRect(PixmapView picture, const Rect& r, Pixel colour) {
  // Clipping first means that a rectangle outside the picture, or one of zero or negative width,
  // draws nothing.
  const Rect clipped = r.intersect(picture.bounds());
  if (clipped.empty()) return;
  Pixmap patch(clipped.w, clipped.h);
  patch.view().fill(colour);
  BlendPixmap(picture, patch.view(), clipped.x, clipped.y);
}

}  // namespace

EditBox::EditBox(KitWindow& window, const runtime::ControlContext& context)
    : KitControl(window, context), font_(DefaultFont()) {}

runtime::PropertyValue EditBox::GetProperty(int index) {
  switch (index) {
    case kText: return runtime::Text(model_.text());
    case kMultiLine: return model_.multi_line ? 1 : 0;
    case kMaxLength: return static_cast<std::int32_t>(model_.max_length);
    case kFont: return font_def_;
    case kColour: return static_cast<std::int32_t>(colour_);
    case kVisible: return visible_ ? 1 : 0;
    // This returns the pending alpha, so a read just after a write sees the new value before the
    // repaint tick applies it.
    case kAlpha: return layer().pending_alpha;
    case kCaretColour: return static_cast<std::int32_t>(caret_colour_);
    case kSelectionColour: return static_cast<std::int32_t>(selection_colour_);
    case kDisabled: return disabled_ ? 1 : 0;
    default:
      // Unnamed indices inside the range return a copy of what was stored; any other index returns
      // an empty value.
      if (index < 0 || index >= kCount) return {};
      return runtime::CopyValue(kept_[index]);
  }
}

void EditBox::SetProperty(int index, const runtime::PropertyValue& value) {
  // Cases that break end in Repaint because they change the picture. Those that return leave the
  // picture alone; visibility and alpha go through the compositor's marks instead.
  const int v = runtime::AsInt(value);
  switch (index) {
    case kText:
      // The program's write: stored and shown, no event.
      model_.SetText(runtime::AsText(value));
      // The view scrolls back to the first line, and the new text needs new line breaks.
      first_line_ = 0;
      layout_valid_ = false;
      break;
    case kMultiLine:
      model_.multi_line = v != 0;
      layout_valid_ = false;
      break;
    // Zero and negative values are both stored as 0. Nothing on screen changes, so there is no
    // repaint.
    case kMaxLength: model_.max_length = v > 0 ? static_cast<std::size_t>(v) : 0; return;
    case kFont: {
      const auto* def = std::get_if<const runtime::FontDef*>(&value);
      font_def_ = def ? *def : nullptr;
      font_ = FontFromDef(font_def_);
      layout_valid_ = false;
      break;
    }
    case kColour: colour_ = static_cast<std::uint32_t>(v); break;
    case kVisible:
      visible_ = v != 0;
      window_.compositor().SetVisible(layer(), visible_);
      return;
    case kAlpha: window_.compositor().SetAlpha(layer(), v); return;
    case kCaretColour: caret_colour_ = static_cast<std::uint32_t>(v); break;
    case kSelectionColour: selection_colour_ = static_cast<std::uint32_t>(v); break;
    case kDisabled: disabled_ = v != 0; break;
    default:
      if (index < 0 || index >= kCount) return;
      kept_[index] = runtime::CopyValue(value);
      return;
  }
  Repaint();
}

void EditBox::OnPlaceChanged(const Rect& place) {
  // Line breaks depend on the width, which is place().w less twice the padding, so any change of
  // place drops the layout.
  layout_valid_ = false;
  KitControl::OnPlaceChanged(place);
}

int EditBox::Measure(std::string_view cp936) const {
  // Returns 0 without a text painter or for an empty string, so layout still runs when there is
  // nothing to measure with.
  TextPainter* painter = window_.services().text;
  return painter && !cp936.empty() ? painter->MeasureText(cp936, font_).w : 0;
}

int EditBox::LineHeight() {
  // line_height_ is worked out together with the line breaks, so the layout is brought up to date
  // first.
  Lines();
  return line_height_;
}

// At least one line is returned. A 40-pixel box with 16-pixel lines holds (40 - 8) / 16 = 2 lines;
// a 10-pixel box gets 0, raised to 1.
int EditBox::VisibleLines() { return std::max(1, (place().h - 2 * kPadding) / LineHeight()); }

const std::vector<EditLine>& EditBox::Lines() {
  if (!layout_valid_) {
    lines_ = BreakLines(model_.text(), place().w - 2 * kPadding, model_.multi_line,
                        [this](std::string_view s) { return Measure(s); });
    TextPainter* painter = window_.services().text;
    const int h = painter ? painter->MeasureText(kLineSample, font_).h : 0;
    // When nothing could be measured, the height falls back to the font size plus 4, so size 12
    // gives 16.
    line_height_ = h > 0 ? h : font_.size + 4;
    layout_valid_ = true;
  }
  return lines_;
}

std::size_t EditBox::OffsetAtPoint(int x, int y) {
  const std::vector<EditLine>& lines = Lines();
  // A point above the top padding picks the line above the first one shown. With padding 4 and
  // 13-pixel lines, y = 30 gives row 2.
  const int row = y < kPadding ? -1 : (y - kPadding) / LineHeight();
  const int line = std::clamp(first_line_ + row, 0, static_cast<int>(lines.size()) - 1);
  return OffsetAt(model_.text(), lines[static_cast<std::size_t>(line)], x - kPadding,
                  [this](std::string_view s) { return Measure(s); });
}

void EditBox::Changed(bool text_changed) {
  if (text_changed) layout_valid_ = false;
  const std::vector<EditLine>& lines = Lines();
  const int caret_line = static_cast<int>(LineOf(lines, model_.caret()));
  const int visible = VisibleLines();
  if (caret_line < first_line_) first_line_ = caret_line;
  if (caret_line >= first_line_ + visible) first_line_ = caret_line - visible + 1;
  first_line_ = std::clamp(first_line_, 0, std::max(0, static_cast<int>(lines.size()) - 1));
  Repaint();
}

void EditBox::Edited(bool raise) {
  // The model's edit returns false when nothing changed; then there is no repaint and no event.
  if (!raise) return;
  Changed(true);
  // Event 0 is raised only after the layout and scroll position are brought up to date.
  RaiseEvent(0);
}

void EditBox::MoveVertically(int lines_down, bool extend) {
  const std::vector<EditLine>& lines = Lines();
  const std::size_t line = LineOf(lines, model_.caret());
  // The caret keeps its pixel offset, not its character count, when it moves to a line with
  // different text.
  const int x = Measure(std::string_view(model_.text()).substr(lines[line].begin, model_.caret() - lines[line].begin));
  const int target = std::clamp(static_cast<int>(line) + lines_down, 0, static_cast<int>(lines.size()) - 1);
  model_.MoveCaretTo(OffsetAt(model_.text(), lines[static_cast<std::size_t>(target)], x,
                              [this](std::string_view s) { return Measure(s); }),
                     extend);
}

void EditBox::OnFocusChanged(bool focused) {
  focused_ = focused;
  Repaint();
}

void EditBox::OnMouse(const MouseInput& input) {
  if (disabled_) return;
  switch (input.action) {
    case MouseAction::LeftDown:
      // With Shift held the move extends the selection. Otherwise the press places the caret and a
      // drag extends from there.
      model_.MoveCaretTo(OffsetAtPoint(input.x, input.y), (input.modifiers & kShift) != 0);
      selecting_ = true;
      window_.TakeMouse(*this);
      Changed(false);
      return;
    case MouseAction::Move:
      // selecting_ is set only by a left press, so moving the mouse without one does nothing.
      if (!selecting_) return;
      model_.MoveCaretTo(OffsetAtPoint(input.x, input.y), true);
      Changed(false);
      return;
    case MouseAction::LeftUp:
      if (!selecting_) return;
      selecting_ = false;
      window_.LetGoMouse(*this);
      return;
    case MouseAction::Wheel: {
      // Positive steps scroll up: first_line_ 10 with one step becomes 7. The result is kept
      // between 0 and the last top line that still fills the box.
      const int last = std::max(0, static_cast<int>(Lines().size()) - VisibleLines());
      const int top = std::clamp(first_line_ - input.wheel_steps * kWheelLines, 0, last);
      if (top == first_line_) return;
      first_line_ = top;
      Repaint();
      return;
    }
    default: return;
  }
}

void EditBox::OnKey(const KeyInput& input) {
  // Only key presses count. Control with any key other than A, C, X, V or Z falls through to the
  // navigation keys.
  if (disabled_ || !input.down) return;
  const bool shift = (input.modifiers & kShift) != 0;
  if ((input.modifiers & kControl) != 0) {
    switch (input.virtual_key) {
      case 'A':
        model_.SelectAll();
        Changed(false);
        return;
      case 'C':
        if (model_.has_selection()) window_.host().SetClipboardText(model_.selected());
        return;
      case 'X': {
        std::string cut;
        const bool done = model_.Cut(cut);
        // The clipboard is written only when something was cut.
        if (done) window_.host().SetClipboardText(cut);
        Edited(done);
        return;
      }
      case 'V': Edited(model_.Paste(window_.host().ClipboardText())); return;
      case 'Z': Edited(model_.Undo()); return;
      default: break;
    }
  }
  const std::vector<EditLine>& lines = Lines();
  // Home and End use the caret's line in the wrapped layout, not the whole text line between
  // breaks.
  const EditLine& line = lines[LineOf(lines, model_.caret())];
  switch (input.virtual_key) {
    case key::kDelete: Edited(model_.Delete()); return;
    case key::kLeft: model_.MoveLeft(shift); break;
    case key::kRight: model_.MoveRight(shift); break;
    case key::kHome: model_.MoveCaretTo(line.begin, shift); break;
    case key::kEnd: model_.MoveCaretTo(line.end, shift); break;
    case key::kUp: MoveVertically(-1, shift); break;
    case key::kDown: MoveVertically(1, shift); break;
    default: return;
  }
  // Caret moves need no layout rebuild, only the scroll check and a repaint.
  Changed(false);
}

void EditBox::OnText(const TextInput& input) {
  if (disabled_) return;
  // Input-method text goes in as one composition; other characters go in one at a time, with 0x08
  // handled as backspace and 0x0D as enter.
  if (input.from_input_method) {
    Edited(model_.InsertComposition(input.cp936));
    return;
  }
  switch (input.char_code) {
    case 0x08: Edited(model_.Backspace()); return;
    case 0x0D: Edited(model_.Enter()); return;
    default: Edited(model_.TypeCharacter(input.char_code)); return;
  }
}

const Pixmap& EditBox::Background(int width, int height) {
  // The background is rebuilt only when the size changes; otherwise the kept picture is reused.
  if (background_.width() == width && background_.height() == height) return background_;
  background_ = Pixmap(width, height);
  background_.view().fill(kFrameColour);
  ClipCorners(background_.view(), kCornerRadius);
  // The white fill, one pixel in on each side, leaves a one-pixel frame. Boxes 2 pixels or less
  // across get only the frame colour.
  if (width > 2 && height > 2) {
    Pixmap inside(width - 2, height - 2);
    inside.view().fill(kFillColour);
    ClipCorners(inside.view(), kCornerRadius - 1);
    BlendPixmap(background_.view(), inside.view(), 1, 1);
  }
  return background_;
}

void EditBox::Render(PixmapView picture) {
  picture.fill(0);
  CopyPixmap(picture, Background(picture.width, picture.height).view(), 0, 0, picture.bounds());

  const std::vector<EditLine>& lines = Lines();
  const std::string_view text = model_.text();
  TextPainter* painter = window_.services().text;
  const int line_height = LineHeight();
  const int bottom = picture.height - kPadding;
  const Pixel selection = FromArgb(selection_colour_);
  const std::size_t sel_start = model_.selection_start(), sel_end = model_.selection_end();
  auto width_to = [&](const EditLine& line, std::size_t pos) {
    return Measure(text.substr(line.begin, pos - line.begin));
  };

  for (std::size_t i = static_cast<std::size_t>(first_line_); i < lines.size(); ++i) {
    const int y = kPadding + static_cast<int>(i - static_cast<std::size_t>(first_line_)) * line_height;
    // Lines are drawn from first_line_ down to the bottom padding, and the last one is cut to
    // whatever height is left.
    if (y >= bottom) break;
    const EditLine& line = lines[i];
    const int height = std::min(line_height, bottom - y);

    // The selection lies behind the text.
    const std::size_t s = std::max(sel_start, line.begin), e = std::min(sel_end, line.end);
    // This is true when some characters lie between this line's end and the next line's start,
    // which no line draws.
    const bool line_break = i + 1 < lines.size() && lines[i + 1].begin != line.end;
    // Those characters count as selected when the selection starts at or before the line's end and
    // goes past it.
    const bool break_selected = line_break && sel_start <= line.end && sel_end > line.end;
    if (s < e || break_selected) {
      // With only those characters selected, the bar starts at the line's end; when they are
      // selected the bar gains kLineBreakWidth, 4 pixels.
      const int x0 = s < e ? width_to(line, s) : width_to(line, line.end);
      const int x1 = (s < e ? width_to(line, e) : x0) + (break_selected ? kLineBreakWidth : 0);
      BlendRect(picture, {kPadding + x0, y, x1 - x0, height}, selection);
    }
    if (painter && line.end > line.begin) {
      TextLayout layout;
      layout.box = {kPadding, y, picture.width - 2 * kPadding, height};
      layout.wrap = false;
      painter->DrawText(picture, text.substr(line.begin, line.end - line.begin), font_, colour_, layout);
    }
  }

  // The caret is one pixel wide. It is drawn only while the box is focused and enabled, and only
  // when its line is scrolled into view.
  if (focused_ && !disabled_) {
    const std::size_t caret_line = LineOf(lines, model_.caret());
    const int row = static_cast<int>(caret_line) - first_line_;
    const int y = kPadding + row * line_height;
    if (row >= 0 && y < bottom) {
      const int x = kPadding + width_to(lines[caret_line], model_.caret());
      BlendRect(picture, {x, y, 1, std::min(line_height, bottom - y)}, FromArgb(caret_colour_));
    }
  }
}

}  // namespace velmarin::kit
