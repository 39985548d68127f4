// The GDI+ font for a font block: its face, else 微软雅黑, else 宋体, else the
// system's generic sans-serif face.
#pragma once

#include "kit/platform/gdiplus_win.h"
#include "kit/widgets/services.h"

#include <initializer_list>
#include <string>

namespace velmarin::kit {

// The family of `face`, else of the first fallback that exists, else the
// generic sans-serif family; empty only when GDI+ has none at all.
gdiplus::FontFamily FindFontFamily(const std::wstring& face, std::initializer_list<const wchar_t*> fallbacks);

// Sized in pixels with the block's style bits (1 bold, 2 italic, 4 underline,
// 8 strikeout). Empty only when GDI+ has no face at all.
gdiplus::Font MakeGdiplusFont(const FontSpec& font_spec);

}  // namespace velmarin::kit
