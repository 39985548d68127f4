// The GDI+ font for a font block: its face, else 微软雅黑, else 宋体.
#pragma once

#include "kit/gdiplus_win.h"
#include "kit/services.h"

namespace velmarin::kit {

// Sized in pixels with the block's style bits (1 bold, 2 italic, 4 underline,
// 8 strikeout). Empty when not even the fallback faces exist.
gdiplus::Font MakeGdiplusFont(const FontSpec& font_spec);

}  // namespace velmarin::kit
