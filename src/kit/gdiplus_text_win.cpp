// Draws and measures code page 936 text with GDI+, straight into premultiplied pictures.
#include "kit/gdiplus_text_win.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>
#include <string>

#include "kit/blend.h"
#include "runtime/code_page_win.h"
#include "kit/font_rules.h"
#include "kit/gdiplus_font_win.h"
#include "kit/text_halo.h"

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
// glyphs are drawn alone into a scratch picture of the clip, and their blurred
// coverage is blended over the target.
void DrawHalo(PixmapView target, const Rect& clip, const TextRun& run, const FontSpec& font) {
  if (font.effect_alpha <= 0) return;
  Pixmap glyphs(clip.w, clip.h);
  TextRun shifted = run;
  shifted.layout.X -= static_cast<REAL>(clip.x);
  shifted.layout.Y -= static_cast<REAL>(clip.y);
  if (!DrawRun(glyphs.view(), glyphs.view().bounds(), shifted, 0xFFFFFFFF)) return;
  const Pixmap halo = MakeHalo(glyphs.view(), font.effect_colour, font.effect_alpha);
  BlendPixmap(target, halo.view(), clip.x, clip.y, 255, clip);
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
  if (DrawsEffect(font_spec.rendering)) DrawHalo(target, clip, run, font_spec);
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

}  // namespace

Gdiplus::GpFont* GdiplusTextPainter::FontFor(const FontSpec& font_spec) {
  if (font_ && font_spec.face == font_face_ && font_spec.size == font_size_ && font_spec.style == font_style_)
    return font_.get();
  font_ = MakeGdiplusFont(font_spec);
  font_face_ = font_spec.face;
  font_size_ = font_spec.size;
  font_style_ = font_spec.style;
  return font_.get();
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
