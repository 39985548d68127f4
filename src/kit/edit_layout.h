// The edit box's lines: its text broken at CR LF pairs and wrapped at the
// box's width, and the way between byte offsets and points on those lines.
// Pure: widths come from a measuring function.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace velmarin::kit {

// The width in pixels of a piece of text on one line.
using MeasureFn = std::function<int(std::string_view cp936)>;

// One line as shown: bytes [begin, end) of the text, without its line break.
// A wrapped line ends where the next begins; a line break lies between them.
struct EditLine {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// Lines of `text`. With wrapping, a line that grows wider than `width` breaks
// after its last space, or else before the character that does not fit; a
// line always holds at least one character. An empty text has one empty line.
std::vector<EditLine> BreakLines(std::string_view text, int width, bool wrap, const MeasureFn& measure);

// The line that shows the caret at `pos`: at a wrap, the caret belongs to
// the start of the next line.
std::size_t LineOf(const std::vector<EditLine>& lines, std::size_t pos);

// The character boundary of `line` nearest to `x` pixels from its start.
std::size_t OffsetAt(std::string_view text, const EditLine& line, int x, const MeasureFn& measure);

}  // namespace velmarin::kit
