// The soft halo that text effect 6 draws behind the glyphs: their coverage,
// blurred and spread a little, in one colour.
#pragma once

#include <cstdint>
#include <vector>

#include "base/rect.h"
#include "kit/pixels/pixmap.h"

namespace velmarin::kit {

constexpr int kHaloRadius = 2;

// Box blur of a width x height coverage mask in place, `radius` pixels each
// way, horizontally then vertically; outside the mask counts as 0.
void BoxBlur(std::vector<std::uint8_t>& mask, int width, int height, int radius);

// The halo of `glyphs` (text drawn alone, any colour) as a premultiplied
// picture of the same size, in `colour` (0x00BBGGRR) at `alpha` (0..255).
Pixmap MakeHalo(ConstPixmapView glyphs, std::uint32_t colour, int alpha);

}  // namespace velmarin::kit
