// The lines of the kit's texts: a text broken at its line breaks and wrapped
// at a width, and the way between byte offsets and points on those lines.
// The edit box and the label lay out with these rules, so both break a text
// at the same places. Pure: widths come from a character's advance.
//
// A line break is a CR LF pair, a lone CR or a lone LF; the text keeps its
// bytes as they are.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string_view>
#include <vector>

#include "kit/widgets/edit_model.h"
#include "kit/widgets/services.h"

namespace velmarin::kit {

// The advance of one character (one or two bytes) in 1/64 pixels.
using AdvanceFn = std::function<int(std::string_view character)>;

// One line as shown: bytes [begin, end) of the text, without its line break.
// A wrapped line ends where the next begins; a line break lies between them.
struct EditLine {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool operator==(const EditLine&) const = default;
};

// The bytes of the line break at `pos`: 2 for CR LF, 1 for a lone CR or LF, else 0.
std::size_t LineBreakAt(std::string_view text, std::size_t pos);

// Lines of `text`, at most `max_lines` of them. With wrapping, a line that
// grows wider than `width` pixels breaks after its last space, or else before
// the character that does not fit; a line always holds at least one
// character. An empty text has one empty line.
std::vector<EditLine> BreakLines(std::string_view text, int width, bool wrap, const AdvanceFn& advance,
                                 std::size_t max_lines = std::numeric_limits<std::size_t>::max());

// `lines` were the lines of the text before `change`; they become those of
// `text`, the text after it, laid out again only in the paragraphs the
// change touched (and the one before, which a joined CR and LF can reach).
void ReflowLines(std::vector<EditLine>& lines, std::string_view text, const TextChange& change, int width,
                 bool wrap, const AdvanceFn& advance);

// The line that shows the caret at `pos`: at a wrap, the caret belongs to
// the start of the next line.
std::size_t LineOf(const std::vector<EditLine>& lines, std::size_t pos);

// Where the character at `pos` of `line` is drawn: the sum of the advances
// before it, in 1/64 pixels from the line's start.
int XOf(std::string_view text, const EditLine& line, std::size_t pos, const AdvanceFn& advance);

// The character boundary of `line` nearest to `x` pixels from its start.
std::size_t OffsetAt(std::string_view text, const EditLine& line, int x, const AdvanceFn& advance);

}  // namespace velmarin::kit
