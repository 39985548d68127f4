// A font's character advances, each measured once through the text painter:
// laying out a long text then costs a table look-up per character, not a
// measurement per prefix.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "kit/widgets/services.h"

namespace velmarin::kit {

class AdvanceCache {
 public:
  // Forgets every advance when the painter or the font differs from before.
  void Use(TextPainter* painter, const FontSpec& font);

  // The advance of one character (one or two bytes), in 1/64 pixels; 0
  // without a painter and for a line break.
  int Advance(std::string_view character);
  // The sum of the advances of every character of `text`, in 1/64 pixels.
  int Width(std::string_view text);
  // Where each character of a line is drawn (1/64 pixels from the line's
  // start), into `places`; gives the line's width.
  int Places(std::string_view line, std::vector<int>& places);
  const FontLine& line();

  const FontSpec& font() const { return font_; }

 private:
  static constexpr std::int32_t kUnknown = -1;

  TextPainter* painter_ = nullptr;
  FontSpec font_;
  bool have_font_ = false;
  std::vector<std::int32_t> single_;  // by byte
  std::vector<std::int32_t> double_;  // by (lead - 0x81) * 256 + trail
  FontLine line_;
  bool have_line_ = false;
};

// Rounds a length in 1/64 pixels to whole pixels, halves up.
constexpr int PixelsOf(int units) {
  return units >= 0 ? (units + kAdvanceUnit / 2) / kAdvanceUnit : -((-units + kAdvanceUnit / 2 - 1) / kAdvanceUnit);
}

}  // namespace velmarin::kit
