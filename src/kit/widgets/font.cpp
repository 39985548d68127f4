// Font blocks to font specs.
#include "kit/widgets/font.h"

#include <algorithm>

#include "kit/widgets/font_rules.h"

namespace velmarin::kit {
namespace {

// 微软雅黑 in code page 936.
constexpr const char* kDefaultFace = "\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA";

}  // namespace

FontSpec DefaultFont() {
  FontSpec font;
  font.face = kDefaultFace;
  font.size = 12;
  font.style = 0;
  font.alpha = 254;
  // Rendering 6 is the first code that DrawsEffect accepts, so the default font draws its halo.
  font.rendering = 6;
  font.effect_colour = 0xFFFFFF;
  font.effect_alpha = 235;
  return font;
}

FontSpec FontFromDef(const runtime::FontDef* def) {
  if (def == nullptr) return DefaultFont();
  FontSpec font;
  font.face = def->face != nullptr && def->face[0] != '\0' ? def->face : kDefaultFace;
  font.size = FontPixelSize(def->size);
  font.style = def->style;
  // TextAlpha caps at 254, so a block's 255 or 300 both draw as 254, the same as the default's
  // alpha.
  font.alpha = static_cast<int>(TextAlpha(def->alpha));
  font.rendering = def->rendering;
  font.effect_colour = def->effect_colour;
  // Unlike the text alpha, the effect alpha may reach a full 255; a block's -5 becomes 0.
  font.effect_alpha = std::clamp(def->effect_alpha, 0, 255);
  return font;
}

}  // namespace velmarin::kit
