// Text drawn with GDI+ straight into the kit's premultiplied pictures.
#pragma once

#include <string>

#include "kit/platform/gdiplus_win.h"
#include "kit/widgets/services.h"

// windows.h renames DrawText to DrawTextA/W; the kit's method keeps its name.
#undef DrawText

namespace velmarin::kit {

class GdiplusTextPainter final : public TextPainter {
 public:
  void DrawText(PixmapView target, std::string_view cp936, const FontSpec& font,
                std::uint32_t colour, const TextLayout& layout) override;
  Rect MeasureText(std::string_view cp936, const FontSpec& font) override;
  int CharacterAdvance(std::string_view cp936_character, const FontSpec& font) override;
  FontLine FontLineOf(const FontSpec& font) override;
  void DrawLine(PixmapView target, std::string_view cp936, const int* glyph_x, int x, int y,
                const FontSpec& font, std::uint32_t colour, const Rect& clip) override;

 private:
  // A control draws and measures with one font many times in a row, and
  // making a GDI+ font costs far more than measuring with it: the last one is kept.
  // The first font has GDI+ list the system's fonts. That is left to the
  // window's thread: under Wine the list costs a dozen megabytes of the C
  // library's heap on the thread that makes it, which another thread would
  // keep resident after it ended, and listing ahead saved no time.
  Gdiplus::GpFont* FontFor(const FontSpec& font_spec);

  gdiplus::Session session_;  // first in, last out: the font needs GDI+ running
  gdiplus::Font font_;
  std::string font_face_;
  int font_size_ = 0, font_style_ = 0;
  FontLine font_line_;       // of the kept font
  float reference_width_ = -1;  // of the kept font's reference letter, not yet measured
};

}  // namespace velmarin::kit
