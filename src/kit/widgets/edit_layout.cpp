// Line breaking of the kit's texts.
#include "kit/widgets/edit_layout.h"

#include <algorithm>


namespace velmarin::kit {
namespace {

// The first line break at or after `pos`, or the text's end. CR and LF are
// never the trail byte of a double-byte character, so bytes can be searched.
std::size_t NextBreak(std::string_view text, std::size_t pos) {
  const std::size_t at = text.find_first_of("\r\n", pos);
  return at == std::string_view::npos ? text.size() : at;
}

// Breaks one paragraph (no line breaks inside) into lines; false when
// `max_lines` was reached before its end.
bool BreakParagraph(std::string_view text, std::size_t begin, std::size_t end, int width,
                    const AdvanceFn& advance, std::vector<EditLine>& lines, std::size_t max_lines) {
  const long long limit = static_cast<long long>(width) * kAdvanceUnit;
  std::size_t start = begin;
  while (lines.size() < max_lines) {
    std::size_t at = start;
    std::size_t after_space = start;  // the end of the line if it broke at its last space
    long long x = 0;
    while (at < end) {
      const std::size_t next = NextCharacter(text, at);
      const int a = advance(text.substr(at, next - at));
      if (at > start && x + a > limit) break;
      x += a;
      if (text[at] == ' ') after_space = next;
      at = next;
    }
    if (at >= end) {
      lines.push_back({start, end});
      return true;
    }
    // A space that does not fit still ends this line rather than start the next.
    const std::size_t cut = text[at] == ' ' ? at + 1 : after_space > start ? after_space : at;
    lines.push_back({start, cut});
    if (cut >= end) return true;
    start = cut;
  }
  return false;
}

// Lays out paragraphs from `begin` (a paragraph start) into `lines`, until the
// text ends or, when `stop_at` is given, at the first paragraph start at or
// after it; gives the paragraph start where it stopped.
std::size_t BreakFrom(std::string_view text, std::size_t begin, int width, bool wrap, const AdvanceFn& advance,
                      std::vector<EditLine>& lines, std::size_t max_lines, std::size_t stop_at) {
  while (lines.size() < max_lines) {
    const std::size_t end = NextBreak(text, begin);
    if (wrap && end > begin) {
      if (!BreakParagraph(text, begin, end, width, advance, lines, max_lines)) break;
    } else {
      lines.push_back({begin, end});
    }
    if (end == text.size()) return text.size();
    begin = end + LineBreakAt(text, end);
    if (begin >= stop_at && begin < text.size()) return begin;
  }
  return text.size();
}

}  // namespace

std::size_t LineBreakAt(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  if (text[pos] == '\r') return pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
  return text[pos] == '\n' ? 1 : 0;
}

std::vector<EditLine> BreakLines(std::string_view text, int width, bool wrap, const AdvanceFn& advance,
                                 std::size_t max_lines) {
  std::vector<EditLine> lines;
  BreakFrom(text, 0, width, wrap, advance, lines, max_lines, std::numeric_limits<std::size_t>::max());
  return lines;
}

void ReflowLines(std::vector<EditLine>& lines, std::string_view text, const TextChange& change, int width,
                 bool wrap, const AdvanceFn& advance) {
  constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();
  if (lines.empty() || change.at > text.size() || change.inserted > text.size() - change.at) {
    lines = BreakLines(text, width, wrap, advance);
    return;
  }
  // Back to the start of the paragraph before the one holding the change.
  auto first = std::upper_bound(lines.begin(), lines.end(), change.at,
                                [](std::size_t pos, const EditLine& line) { return pos < line.begin; });
  std::size_t i = first == lines.begin() ? 0 : static_cast<std::size_t>(first - lines.begin()) - 1;
  if (i > 0) --i;
  while (i > 0 && lines[i - 1].end == lines[i].begin) --i;

  // Past the change, a paragraph whose break lies wholly in the unchanged
  // end starts at the same bytes in the old text, shifted by the change.
  std::vector<EditLine> fresh;
  const std::size_t stop = BreakFrom(text, lines[i].begin, width, wrap, advance, fresh, kAll,
                                     change.at + change.inserted + 2);
  const long long delta = static_cast<long long>(change.inserted) - static_cast<long long>(change.removed);
  std::size_t j = lines.size();
  if (stop < text.size()) {
    const auto old_start = static_cast<std::size_t>(static_cast<long long>(stop) - delta);
    const auto kept = std::lower_bound(lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end(), old_start,
                                       [](const EditLine& line, std::size_t pos) { return line.begin < pos; });
    if (kept == lines.end() || kept->begin != old_start) {
      lines = BreakLines(text, width, wrap, advance);  // not the text the lines were made for
      return;
    }
    j = static_cast<std::size_t>(kept - lines.begin());
  }
  for (std::size_t k = j; k < lines.size(); ++k) {
    lines[k].begin = static_cast<std::size_t>(static_cast<long long>(lines[k].begin) + delta);
    lines[k].end = static_cast<std::size_t>(static_cast<long long>(lines[k].end) + delta);
  }
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i), lines.begin() + static_cast<std::ptrdiff_t>(j));
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), fresh.begin(), fresh.end());
}

std::size_t LineOf(const std::vector<EditLine>& lines, std::size_t pos) {
  // The last line starting at or before pos: at a wrap that is the next line.
  const auto after = std::upper_bound(lines.begin(), lines.end(), pos,
                                      [](std::size_t p, const EditLine& line) { return p < line.begin; });
  return after == lines.begin() ? 0 : static_cast<std::size_t>(after - lines.begin()) - 1;
}

int XOf(std::string_view text, const EditLine& line, std::size_t pos, const AdvanceFn& advance) {
  int x = 0;
  for (std::size_t at = line.begin; at < pos && at < line.end;) {
    const std::size_t next = NextCharacter(text, at);
    x += advance(text.substr(at, next - at));
    at = next;
  }
  return x;
}

std::size_t OffsetAt(std::string_view text, const EditLine& line, int x, const AdvanceFn& advance) {
  const long long target = static_cast<long long>(x) * kAdvanceUnit;
  std::size_t best = line.begin;
  long long best_distance = target < 0 ? -target : target;
  long long w = 0;
  for (std::size_t at = line.begin; at < line.end;) {
    const std::size_t next = NextCharacter(text, at);
    if (next > line.end) break;
    w += advance(text.substr(at, next - at));
    at = next;
    const long long distance = w > target ? w - target : target - w;
    if (distance < best_distance) {
      best = at;
      best_distance = distance;
    }
    if (w > target) break;  // further characters only lie further away
  }
  return best;
}

}  // namespace velmarin::kit
