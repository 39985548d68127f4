// Draws and measures code page 936 text with GDI+, straight into premultiplied pictures.
#include "kit/platform/gdiplus_text_win.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "base/code_page_win.h"
#include "kit/pixels/blend.h"
#include "kit/pixels/text_halo.h"
#include "kit/platform/gdiplus_font_win.h"
#include "kit/widgets/edit_model.h"
#include "kit/widgets/font_rules.h"

namespace velmarin::kit {

using runtime::WideFromCp936;

namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

// GDI+ drawing over a picture's own pixels: a PARGB bitmap on the same memory,
// so nothing is copied back. The graphics is freed (and flushed) before the bitmap.
class PixmapGraphics {
 public:
  explicit PixmapGraphics(PixmapView target) {
    if (target.empty() || target.stride > INT_MAX / 4) return;
    if (GdipCreateBitmapFromScan0(target.width, target.height, target.stride * 4,
                                  PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(target.pixels),
                                  bitmap_.put()) != Ok)
      return;
    if (GdipGetImageGraphicsContext(bitmap_.get(), graphics_.put()) != Ok) return;
    if (GdipSetPageUnit(graphics_.get(), UnitPixel) != Ok) graphics_.reset();
  }

  GpGraphics* get() const { return graphics_.get(); }

 private:
  gdiplus::Bitmap bitmap_;
  gdiplus::Graphics graphics_;
};

StringAlignment Alignment(int code) {
  switch (code) {
    case 1: return StringAlignmentCenter;
    case 2: return StringAlignmentFar;
    default: return StringAlignmentNear;
  }
}

gdiplus::StringFormat MakeFormat(const TextLayout& layout) {
  gdiplus::StringFormat format;
  if (GdipCreateStringFormat(0, LANG_NEUTRAL, format.put()) != Ok) return {};
  if (GdipSetStringFormatFlags(format.get(), layout.wrap ? 0 : StringFormatFlagsNoWrap) != Ok ||
      GdipSetStringFormatAlign(format.get(), Alignment(layout.horizontal)) != Ok ||
      GdipSetStringFormatLineAlign(format.get(), Alignment(layout.vertical)) != Ok)
    return {};
  return format;
}

// Effects draw their text anti-aliased; the other codes are the hint itself.
TextRenderingHint HintFor(int rendering) {
  if (DrawsEffect(rendering)) return TextRenderingHintAntiAlias;
  return static_cast<TextRenderingHint>(std::clamp(rendering, 0, 5));
}

// GDI+ on Windows breaks lines at CR LF, CR or LF and keeps empty lines.
// Wine's draws the CR of a CR LF as a missing glyph and gives an empty line no
// height, so every break becomes a plain LF, and an empty line before another
// break holds one space, which draws nothing on either.
std::wstring WithPlainLineBreaks(std::wstring_view text) {
  std::wstring lines;
  lines.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != L'\r' && text[i] != L'\n') {
      lines += text[i];
      continue;
    }
    if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
    if (lines.empty() || lines.back() == L'\n') lines += L' ';
    lines += L'\n';
  }
  return lines;
}

// Without wrapping the layout width only anchors the alignment. Wine's GDI+
// still ends the text at the first line wider than the box, so the box is
// widened about its anchor (its left, middle or right edge) and the clip cuts
// the lines at the box instead.
RectF LayoutRect(const TextLayout& layout) {
  const Rect& box = layout.box;
  RectF rect(static_cast<REAL>(box.x), static_cast<REAL>(box.y), static_cast<REAL>(box.w),
             static_cast<REAL>(box.h));
  if (layout.wrap) return rect;
  constexpr REAL kUnbounded = 65536;
  if (layout.horizontal == 1) rect.X += (rect.Width - kUnbounded) / 2;
  if (layout.horizontal == 2) rect.X += rect.Width - kUnbounded;
  rect.Width = kUnbounded;
  return rect;
}

// What one DrawString call needs besides its target and brush.
struct TextRun {
  const std::wstring& text;
  GpFont* font;
  GpStringFormat* format;
  RectF layout;
  TextRenderingHint hint;
};

bool DrawRun(PixmapView target, const Rect& clip, const TextRun& run, ARGB colour) {
  const PixmapGraphics graphics(target);
  if (!graphics.get()) return false;
  gdiplus::SolidFill brush;
  if (GdipCreateSolidFill(colour, brush.put()) != Ok) return false;
  if (GdipSetTextRenderingHint(graphics.get(), run.hint) != Ok) return false;
  if (GdipSetClipRectI(graphics.get(), clip.x, clip.y, clip.w, clip.h, CombineModeReplace) != Ok)
    return false;
  return GdipDrawString(graphics.get(), run.text.c_str(), static_cast<INT>(run.text.size()),
                        run.font, &run.layout, run.format, brush.get()) == Ok;
}

// The halo goes between what the picture already holds and the text: the
// glyphs are drawn alone into a scratch picture of the clip (by `draw`, given
// the scratch picture and the clip's offset), and their blurred coverage is
// blended over the target.
template <typename DrawGlyphs>
void DrawHalo(PixmapView target, const Rect& clip, const FontSpec& font, DrawGlyphs draw) {
  if (font.effect_alpha <= 0) return;
  Pixmap glyphs(clip.w, clip.h);
  if (!draw(glyphs.view(), static_cast<REAL>(clip.x), static_cast<REAL>(clip.y))) return;
  const Pixmap halo = MakeHalo(glyphs.view(), font.effect_colour, font.effect_alpha);
  BlendPixmap(target, halo.view(), clip.x, clip.y, 255, clip);
}

// One line of glyphs, each at its own place on the baseline.
struct GlyphRun {
  const std::wstring& text;
  const std::vector<PointF>& places;
  GpFont* font;
  TextRenderingHint hint;
};

bool DrawGlyphRun(PixmapView target, const Rect& clip, const GlyphRun& run, ARGB colour, REAL dx, REAL dy) {
  const PixmapGraphics graphics(target);
  if (!graphics.get()) return false;
  gdiplus::SolidFill brush;
  if (GdipCreateSolidFill(colour, brush.put()) != Ok) return false;
  if (GdipSetTextRenderingHint(graphics.get(), run.hint) != Ok) return false;
  if (GdipSetClipRectI(graphics.get(), clip.x, clip.y, clip.w, clip.h, CombineModeReplace) != Ok) return false;
  std::vector<PointF> places = run.places;
  for (PointF& p : places) {
    p.X -= dx;
    p.Y -= dy;
  }
  return GdipDrawDriverString(graphics.get(), reinterpret_cast<const UINT16*>(run.text.c_str()),
                              static_cast<INT>(run.text.size()), run.font, brush.get(), places.data(),
                              DriverStringOptionsCmapLookup, nullptr) == Ok;
}

void Draw(PixmapView target, std::string_view cp936, GpFont* font, const FontSpec& font_spec,
          std::uint32_t colour, const TextLayout& layout) {
  const Rect clip = layout.box.intersect(target.bounds());
  if (clip.empty()) return;
  const std::wstring text = WithPlainLineBreaks(WideFromCp936(cp936));
  if (text.empty() || text.size() > INT_MAX) return;
  const gdiplus::StringFormat format = MakeFormat(layout);
  if (!format) return;
  const TextRun run{text, font, format.get(), LayoutRect(layout), HintFor(font_spec.rendering)};
  if (DrawsEffect(font_spec.rendering))
    DrawHalo(target, clip, font_spec, [&](PixmapView glyphs, REAL dx, REAL dy) {
      TextRun shifted = run;
      shifted.layout.X -= dx;
      shifted.layout.Y -= dy;
      return DrawRun(glyphs, glyphs.bounds(), shifted, 0xFFFFFFFF);
    });
  DrawRun(target, clip, run, ArgbFromColour(colour, TextAlpha(font_spec.alpha)));
}

Rect Measure(std::string_view cp936, GpFont* font, const FontSpec& font_spec) {
  const gdiplus::StringFormat format = MakeFormat({.wrap = false});
  Pixmap scratch(1, 1);
  const PixmapGraphics graphics(scratch.view());
  if (!format || !graphics.get()) return {};
  if (GdipSetTextRenderingHint(graphics.get(), HintFor(font_spec.rendering)) != Ok) return {};
  const std::wstring text = WithPlainLineBreaks(WideFromCp936(cp936));
  if (text.size() > INT_MAX) return {};
  if (text.empty()) {  // an empty line is still a line high, for a caret on it
    REAL height = 0;
    if (GdipGetFontHeight(font, graphics.get(), &height) != Ok) return {};
    return {0, 0, 0, static_cast<int>(std::ceil(height))};
  }
  const RectF unlimited(0, 0, 0, 0);
  RectF bounds;
  if (GdipMeasureString(graphics.get(), text.c_str(), static_cast<INT>(text.size()), font,
                        &unlimited, format.get(), &bounds, nullptr, nullptr) != Ok)
    return {};
  return {0, 0, static_cast<int>(std::ceil(bounds.Width)), static_cast<int>(std::ceil(bounds.Height))};
}

// The font's line height and ascent from its family's design units.
FontLine LineOfFont(GpFont* font) {
  gdiplus::FontFamily family;
  INT style = 0;
  REAL size = 0;
  UINT16 em = 0, ascent = 0, spacing = 0;
  if (GdipGetFamily(font, family.put()) != Ok || GdipGetFontStyle(font, &style) != Ok ||
      GdipGetFontSize(font, &size) != Ok || GdipGetEmHeight(family.get(), style, &em) != Ok ||
      GdipGetCellAscent(family.get(), style, &ascent) != Ok ||
      GdipGetLineSpacing(family.get(), style, &spacing) != Ok || em == 0)
    return {};
  return {static_cast<int>(std::ceil(size * spacing / em)), static_cast<int>(std::lround(size * ascent / em))};
}

// The width GDI+ gives a string on one line, padding and all.
REAL MeasuredWidth(const std::wstring& text, GpFont* font, const FontSpec& font_spec) {
  const gdiplus::StringFormat format = MakeFormat({.wrap = false});
  Pixmap scratch(1, 1);
  const PixmapGraphics graphics(scratch.view());
  if (!format || !graphics.get() || text.empty() || text.size() > INT_MAX) return 0;
  if (GdipSetTextRenderingHint(graphics.get(), HintFor(font_spec.rendering)) != Ok) return 0;
  const RectF unlimited(0, 0, 0, 0);
  RectF bounds;
  if (GdipMeasureString(graphics.get(), text.c_str(), static_cast<INT>(text.size()), font, &unlimited,
                        format.get(), &bounds, nullptr, nullptr) != Ok)
    return 0;
  return bounds.Width;
}

// Measured before a reference letter, a character's advance is the
// difference the letter makes: the padding GDI+ adds falls out, and a
// space is not trimmed as the end of a line would be.
constexpr wchar_t kReference = L'n';

}  // namespace

Gdiplus::GpFont* GdiplusTextPainter::FontFor(const FontSpec& font_spec) {
  if (font_ && font_spec.face == font_face_ && font_spec.size == font_size_ && font_spec.style == font_style_)
    return font_.get();
  font_ = MakeGdiplusFont(font_spec);
  font_face_ = font_spec.face;
  font_size_ = font_spec.size;
  font_style_ = font_spec.style;
  font_line_ = font_ ? LineOfFont(font_.get()) : FontLine{};
  reference_width_ = -1;
  return font_.get();
}

int GdiplusTextPainter::CharacterAdvance(std::string_view cp936_character, const FontSpec& font_spec) {
  if (!session_.ok()) return 0;
  try {
    GpFont* font = FontFor(font_spec);
    if (!font) return 0;
    const std::wstring wide = WideFromCp936(cp936_character);
    if (wide.empty()) return 0;
    if (reference_width_ < 0) reference_width_ = MeasuredWidth(std::wstring(1, kReference), font, font_spec);
    const REAL width = MeasuredWidth(wide + kReference, font, font_spec) - reference_width_;
    return width > 0 ? static_cast<int>(std::lround(width * kAdvanceUnit)) : 0;
  } catch (const std::bad_alloc&) {
    return 0;
  }
}

FontLine GdiplusTextPainter::FontLineOf(const FontSpec& font_spec) {
  if (!session_.ok() || !FontFor(font_spec)) return {};
  return font_line_;
}

void GdiplusTextPainter::DrawLine(PixmapView target, std::string_view cp936, const int* glyph_x, int x, int y,
                                  const FontSpec& font_spec, std::uint32_t colour, const Rect& clip_box) {
  if (!session_.ok() || cp936.empty() || target.empty()) return;
  const Rect clip = clip_box.intersect(target.bounds());
  if (clip.empty()) return;
  try {
    GpFont* font = FontFor(font_spec);
    if (!font) return;
    // Each character at the place the caller measured for it, on the baseline.
    std::wstring text;
    std::vector<PointF> places;
    const REAL baseline = static_cast<REAL>(y + font_line_.ascent);
    std::size_t i = 0;
    for (std::size_t at = 0; at < cp936.size(); ++i) {
      const std::size_t next = NextCharacter(cp936, at);
      const REAL left = static_cast<REAL>(x) + static_cast<REAL>(glyph_x[i]) / kAdvanceUnit;
      for (wchar_t unit : WideFromCp936(cp936.substr(at, next - at))) {
        text += unit;
        places.emplace_back(left, baseline);
      }
      at = next;
    }
    if (text.empty() || text.size() > INT_MAX) return;
    const GlyphRun run{text, places, font, HintFor(font_spec.rendering)};
    if (DrawsEffect(font_spec.rendering))
      DrawHalo(target, clip, font_spec, [&](PixmapView glyphs, REAL dx, REAL dy) {
        return DrawGlyphRun(glyphs, glyphs.bounds(), run, 0xFFFFFFFF, dx, dy);
      });
    DrawGlyphRun(target, clip, run, ArgbFromColour(colour, TextAlpha(font_spec.alpha)), 0, 0);
  } catch (const std::bad_alloc&) {
  }
}

// Out of memory draws nothing rather than throwing into a window procedure.
void GdiplusTextPainter::DrawText(PixmapView target, std::string_view cp936, const FontSpec& font,
                                  std::uint32_t colour, const TextLayout& layout) {
  if (!session_.ok() || cp936.empty() || target.empty()) return;
  try {
    if (Gdiplus::GpFont* gp_font = FontFor(font)) Draw(target, cp936, gp_font, font, colour, layout);
  } catch (const std::bad_alloc&) {
  }
}

Rect GdiplusTextPainter::MeasureText(std::string_view cp936, const FontSpec& font) {
  if (!session_.ok()) return {};
  try {
    Gdiplus::GpFont* gp_font = FontFor(font);
    return gp_font ? Measure(cp936, gp_font, font) : Rect{};
  } catch (const std::bad_alloc&) {
    return {};
  }
}

}  // namespace velmarin::kit
