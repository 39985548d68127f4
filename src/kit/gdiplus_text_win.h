// Text drawn with GDI+ straight into the kit's premultiplied pictures.
#pragma once

#include "kit/gdiplus_win.h"
#include "kit/services.h"

// windows.h renames DrawText to DrawTextA/W; the kit's method keeps its name.
#undef DrawText

namespace velmarin::kit {

class GdiplusTextPainter final : public TextPainter {
 public:
  void DrawText(PixmapView target, std::string_view cp936, const FontSpec& font,
                std::uint32_t colour, const TextLayout& layout) override;
  Rect MeasureText(std::string_view cp936, const FontSpec& font) override;

 private:
  gdiplus::Session session_;
};

}  // namespace velmarin::kit
