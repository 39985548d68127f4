// Line breaking of the edit box's text.
#include "kit/edit_layout.h"

#include "kit/edit_model.h"

namespace velmarin::kit {
namespace {

bool IsLineBreak(std::string_view text, std::size_t pos) {
  return pos + 1 < text.size() && text[pos] == '\r' && text[pos + 1] == '\n';
}

// Breaks one paragraph (no line breaks inside) into lines.
void BreakParagraph(std::string_view text, std::size_t begin, std::size_t end, int width,
                    const MeasureFn& measure, std::vector<EditLine>& lines) {
  std::size_t start = begin;
  while (true) {
    std::size_t at = start;
    std::size_t after_space = start;  // the end of the line if it broke at its last space
    while (at < end) {
      const std::size_t next = NextCharacter(text, at);
      if (at > start && measure(text.substr(start, next - start)) > width) break;
      if (text[at] == ' ') after_space = next;
      at = next;
    }
    if (at >= end) {
      lines.push_back({start, end});
      return;
    }
    // A space that does not fit still ends this line rather than start the next.
    const std::size_t cut = text[at] == ' ' ? at + 1 : after_space > start ? after_space : at;
    lines.push_back({start, cut});
    if (cut >= end) return;
    start = cut;
  }
}

}  // namespace

std::vector<EditLine> BreakLines(std::string_view text, int width, bool wrap, const MeasureFn& measure) {
  std::vector<EditLine> lines;
  std::size_t begin = 0;
  for (std::size_t pos = 0; pos <= text.size();) {
    if (pos == text.size() || IsLineBreak(text, pos)) {
      if (wrap && pos > begin)
        BreakParagraph(text, begin, pos, width, measure, lines);
      else
        lines.push_back({begin, pos});
      if (pos == text.size()) break;
      pos += 2;
      begin = pos;
      continue;
    }
    pos = NextCharacter(text, pos);
  }
  return lines;
}

std::size_t LineOf(const std::vector<EditLine>& lines, std::size_t pos) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool wrapped_on = i + 1 < lines.size() && lines[i + 1].begin == lines[i].end;
    if (pos < lines[i].end || (pos == lines[i].end && !wrapped_on)) return i;
  }
  return lines.empty() ? 0 : lines.size() - 1;
}

std::size_t OffsetAt(std::string_view text, const EditLine& line, int x, const MeasureFn& measure) {
  std::size_t best = line.begin;
  int best_distance = x < 0 ? -x : x;
  for (std::size_t at = line.begin; at < line.end;) {
    at = NextCharacter(text, at);
    if (at > line.end) break;
    const int w = measure(text.substr(line.begin, at - line.begin));
    const int distance = w > x ? w - x : x - w;
    if (distance < best_distance) {
      best = at;
      best_distance = distance;
    }
    if (w > x) break;  // further characters only lie further away
  }
  return best;
}

}  // namespace velmarin::kit
