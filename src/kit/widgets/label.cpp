// Label: properties, drawing and the hover and press colours.
#include "kit/widgets/label.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "kit/widgets/edit_layout.h"
#include "kit/widgets/font.h"
#include "runtime/property_numbers.h"

namespace velmarin::kit {
namespace {

using Property = runtime::LabelExProperty;

constexpr int kKept[] = {Property::kCursors};
constexpr int kKeptIntegers[] = {Property::kKept11, Property::kKept22};
// Visible and alpha, the cursors setting and the two kept integers are handed to KitControl
// through kShared, so the switches below handle none of them.
constexpr SharedProperties kShared{Property::kVisible, Property::kAlpha, kKept, kKeptIntegers};

// Colours are stored unsigned and returned as signed 32-bit with the same bits; 0xFF000000, for
// example, reads back as -16777216.
std::int32_t AsInt32(std::uint32_t v) { return static_cast<std::int32_t>(v); }
std::uint32_t AsUint32(const runtime::PropertyValue& v) { return static_cast<std::uint32_t>(runtime::AsInt(v)); }

}  // namespace

TextLayout LabelLayout(int alignment, bool wrap, const Rect& box) {
  // Any code outside 0..8, negative ones included, becomes 0, which is horizontal 0 and vertical
  // 0: top-left.
  if (alignment < 0 || alignment > 8) alignment = 0;
  TextLayout layout;
  layout.box = box;
  // The code packs both axes as horizontal * 3 + vertical; code 5, for example, gives horizontal 1
  // (centred) and vertical 2 (bottom).
  layout.horizontal = alignment / 3;
  layout.vertical = alignment % 3;
  layout.wrap = wrap;
  return layout;
}

Label::Label(KitWindow& window, const runtime::ControlContext& context)
    : KitControl(window, context, &kShared), font_(DefaultFont()) {}

runtime::PropertyValue Label::GetOwnProperty(int number) {
  switch (number) {
    case Property::kText: return text_.Copy();
    case Property::kAlignment: return alignment_;
    case Property::kWordWrap: return wrap_ ? 1 : 0;
    case Property::kFont: return font_def_;
    case Property::kTextColour: return AsInt32(colour_);
    case Property::kBackground: return AsInt32(background_);
    case Property::kStateColours: return state_colours_;
    case Property::kHoveredColour: return AsInt32(hovered_colour_);
    case Property::kPressedColour: return AsInt32(pressed_colour_);
    case Property::kDisabled: return disabled_;
    default: return {};
  }
}

void Label::SetOwnProperty(int number, const runtime::PropertyValue& value) {
  // The colour shown before the write, so that the check after the switch can tell whether the
  // look changed.
  const std::uint32_t before = TextColour();
  switch (number) {
    case Property::kText:
      text_ = runtime::Text(runtime::AsText(value));
      Repaint();  // every write, changed or not
      return;
    case Property::kAlignment: alignment_ = runtime::AsInt(value); break;
    case Property::kWordWrap: wrap_ = runtime::AsInt(value) != 0; break;
    case Property::kFont: {
      // A value holding any other alternative sets no font definition, and the font is then taken
      // from that null definition.
      const auto* def = std::get_if<const runtime::FontDef*>(&value);
      font_def_ = def ? *def : nullptr;
      font_ = FontFromDef(font_def_);
      break;
    }
    case Property::kTextColour: colour_ = AsUint32(value); break;
    case Property::kBackground: background_ = AsUint32(value); break;
    case Property::kStateColours: state_colours_ = runtime::AsInt(value); break;
    case Property::kHoveredColour: hovered_colour_ = AsUint32(value); break;
    case Property::kPressedColour: pressed_colour_ = AsUint32(value); break;
    case Property::kDisabled: disabled_ = runtime::AsInt(value); break;
    default: return;
  }
  // The state colours and the disabled flag change the look only when they
  // change the colour shown.
  if (number >= Property::kStateColours && TextColour() == before) return;
  // Every property from the text colour up to the word wrap repaints on any write, changed or not.
  Repaint();
}

void Label::OnMouse(const MouseInput& input) {
  const std::uint32_t before = TextColour();
  switch (input.action) {
    // Coordinates are local to the control: hovered holds only while the pointer is inside the
    // label's own 0,0,w,h box.
    case MouseAction::Move: hovered_ = Rect{0, 0, place().w, place().h}.contains(input.x, input.y); break;
    case MouseAction::LeftDown: pressed_ = true; break;
    case MouseAction::LeftUp: pressed_ = false; break;
    // Leaving clears the press as well, so a press dragged out of the label no longer shows the
    // pressed colour.
    case MouseAction::Leave: hovered_ = pressed_ = false; break;
    default: return;
  }
  // With the state colours off, TextColour never changes here, so mouse input never repaints.
  if (TextColour() != before) Repaint();
}

std::uint32_t Label::TextColour() const {
  // A disabled label, or one with the state colours off, always shows the base colour; otherwise
  // pressed wins over hovered.
  if (state_colours_ <= 0 || disabled_ != 0) return colour_;
  if (pressed_) return pressed_colour_;
  if (hovered_) return hovered_colour_;
  return colour_;
}

void Label::Render(PixmapView picture) {
  // The background is converted from straight to premultiplied and filled even when nothing else
  // is drawn.
  picture.fill(PremultipliedFromArgb(background_));
  TextPainter* painter = window_.services().text;
  if (text_.empty() || painter == nullptr || picture.empty()) return;
  // Laid out by the edit box's rules, so the caption breaks where the edit
  // box does; a top-aligned text is laid out only as far as the box shows it.
  advances_.Use(painter, font_);
  const TextLayout layout = LabelLayout(alignment_, wrap_, picture.bounds());
  // At least 1, so that the division below can never divide by zero.
  const int line_height = std::max(1, advances_.line().height);
  // For top-aligned text, height / line_height + 1 lines cover a partly shown last line; a height
  // of 50 with 16-pixel lines gives 4. Centred or bottom text needs every line, since its total
  // height sets y.
  const std::size_t max_lines = layout.vertical == 0 ? static_cast<std::size_t>(picture.height / line_height) + 1
                                                     : std::numeric_limits<std::size_t>::max();
  const std::string_view text = text_.view();
  const std::vector<EditLine> lines = BreakLines(
      text, picture.width, wrap_, [this](std::string_view c) { return advances_.Advance(c); }, max_lines);
  const int height = static_cast<int>(lines.size()) * line_height;
  // Picture height 50 with 2 lines of 16 gives height 32: middle starts at y 9, bottom at y 18.
  // Text taller than the box starts above it, at a negative y.
  int y = layout.vertical == 0 ? 0 : layout.vertical == 1 ? (picture.height - height) / 2 : picture.height - height;
  std::vector<int> glyph_x;
  for (const EditLine& line : lines) {
    if (y >= picture.height) break;
    // Lines wholly above the box and empty lines draw nothing, but y still advances past them.
    if (y + line_height > 0 && line.end > line.begin) {
      const std::string_view shown = text.substr(line.begin, line.end - line.begin);
      // glyph_x is reused from line to line; Places fills it with the glyph positions, and its
      // result gives the line's width in pixels.
      const int width = PixelsOf(advances_.Places(shown, glyph_x));
      const int x = layout.horizontal == 0 ? 0 : layout.horizontal == 1 ? (picture.width - width) / 2 : picture.width - width;
      painter->DrawLine(picture, shown, glyph_x.data(), x, y, font_, TextColour(), picture.bounds());
    }
    y += line_height;
  }
}

}  // namespace velmarin::kit
