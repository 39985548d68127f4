// The kit's fonts: a font block of the window definition turned into the
// FontSpec that the text painter draws with, and the kit's default font.
#pragma once

#include "kit/widgets/services.h"
#include "runtime/definition.h"

namespace velmarin::kit {

// 微软雅黑, 12 pixels, regular, text alpha 254, a white halo (rendering 6)
// of alpha 235: what a control with an empty font block draws with.
FontSpec DefaultFont();

// The font of a font block: a size below 1 becomes 12, the text alpha is
// clamped to 0..254 and the effect alpha to 0..255. No block (null) gives the
// default font; a block without a face takes the default face.
FontSpec FontFromDef(const runtime::FontDef* def);

}  // namespace velmarin::kit
