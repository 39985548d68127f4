// Character advances measured once per font.
#include "kit/widgets/advance_cache.h"

#include "kit/widgets/edit_model.h"
#include "kit/widgets/font_rules.h"

namespace velmarin::kit {
namespace {

bool SameFont(const FontSpec& a, const FontSpec& b) {
  return a.face == b.face && a.size == b.size && a.style == b.style && a.rendering == b.rendering;
}

}  // namespace

void AdvanceCache::Use(TextPainter* painter, const FontSpec& font) {
  // have_font_ keeps the first call from matching a default-constructed font_ and skipping the
  // reset.
  if (painter == painter_ && have_font_ && SameFont(font, font_)) return;
  painter_ = painter;
  font_ = font;
  have_font_ = true;
  // The tables are only cleared here; Advance allocates them again on first need.
  single_.clear();
  double_.clear();
  have_line_ = false;
}

int AdvanceCache::Advance(std::string_view character) {
  // Line breaks take no room on their line.
  if (!painter_ || character.empty() || character[0] == '\r' || character[0] == '\n') return 0;
  std::int32_t* slot = nullptr;
  if (character.size() == 1) {
    if (single_.empty()) single_.assign(256, kUnknown);
    slot = &single_[static_cast<unsigned char>(character[0])];
  } else if (character.size() == 2 && static_cast<unsigned char>(character[0]) >= 0x81) {
    if (double_.empty()) double_.assign((0xFF - 0x81) * 256, kUnknown);
    const std::size_t lead = static_cast<unsigned char>(character[0]) - 0x81u;
    slot = &double_[lead * 256 + static_cast<unsigned char>(character[1])];
  }
  // Characters of any other length get no slot and are measured on every call.
  if (slot && *slot != kUnknown) return *slot;
  const int advance = painter_->CharacterAdvance(character, font_);
  // A negative advance is kept as 0, so kUnknown (-1) is never stored as a measured value.
  const int kept = advance > 0 ? advance : 0;
  if (slot) *slot = kept;
  return kept;
}

int AdvanceCache::Width(std::string_view text) {
  int width = 0;
  for (std::size_t at = 0; at < text.size();) {
    // Stepping by NextCharacter keeps the two bytes of a double-byte character together in one
    // Advance call.
    const std::size_t next = NextCharacter(text, at);
    width += Advance(text.substr(at, next - at));
    at = next;
  }
  return width;
}

int AdvanceCache::Places(std::string_view line, std::vector<int>& places) {
  places.clear();
  int x = 0;
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t next = NextCharacter(line, at);
    // Each entry is the character's start, recorded before its own advance is added, so places has
    // one entry per character and the return value is the end of the last one.
    places.push_back(x);
    x += Advance(line.substr(at, next - at));
    at = next;
  }
  return x;
}

const FontLine& AdvanceCache::line() {
  if (!have_line_) {
    // Measured once per font; Use resets have_line_ so a new font is measured again.
    line_ = painter_ ? painter_->FontLineOf(font_) : FontLine{};
    // A line is never less than the font's size high, so carets and rows stay visible.
    if (line_.height <= 0) line_ = {FontPixelSize(font_.size) + 4, FontPixelSize(font_.size)};
    have_line_ = true;
  }
  return line_;
}

}  // namespace velmarin::kit
