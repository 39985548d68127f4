// Finds the font family for a face name, falling back to the kit's faces.
#include "kit/platform/gdiplus_font_win.h"

#include <string>

#include "base/code_page_win.h"
#include "kit/widgets/font_rules.h"

namespace velmarin::kit {

using runtime::WideFromCp936;

namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

constexpr const wchar_t* kFallbackFaces[] = {L"微软雅黑", L"宋体"};
constexpr INT kStyleBits = FontStyleBold | FontStyleItalic | FontStyleUnderline | FontStyleStrikeout;

}  // namespace

gdiplus::FontFamily FindFontFamily(const std::wstring& face, std::initializer_list<const wchar_t*> fallbacks) {
  gdiplus::FontFamily family;
  if (!face.empty() && GdipCreateFontFamilyFromName(face.c_str(), nullptr, family.put()) == Ok)
    return family;
  for (const wchar_t* fallback : fallbacks)
    if (GdipCreateFontFamilyFromName(fallback, nullptr, family.put()) == Ok) return family;
  // A system without Chinese fonts still draws the text in its generic face.
  // That family may be shared, so the font keeps a clone of its own.
  GpFontFamily* generic = nullptr;
  if (GdipGetGenericFontFamilySansSerif(&generic) == Ok && generic &&
      GdipCloneFontFamily(generic, family.put()) == Ok)
    return family;
  return {};
}

gdiplus::Font MakeGdiplusFont(const FontSpec& font_spec) {
  const gdiplus::FontFamily family =
      FindFontFamily(WideFromCp936(font_spec.face), {kFallbackFaces[0], kFallbackFaces[1]});
  if (!family) return {};
  const REAL size = static_cast<REAL>(FontPixelSize(font_spec.size));
  gdiplus::Font font;
  if (GdipCreateFont(family.get(), size, font_spec.style & kStyleBits, UnitPixel, font.put()) == Ok)
    return font;
  // A family without the asked-for style (no bold cut, say) still draws the text.
  if (GdipCreateFont(family.get(), size, FontStyleRegular, UnitPixel, font.put()) == Ok) return font;
  return {};
}

}  // namespace velmarin::kit
