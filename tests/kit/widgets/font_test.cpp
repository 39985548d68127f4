/*
 * Checks how FontFromDef turns a font block into a FontSpec: a null block gives the default font's
 * face, a size of 0 or below becomes 12, and alpha is held between 0 and 254.
 */
#include "kit/widgets/font.h"

#include <gtest/gtest.h>

namespace velmarin::kit {
namespace {

TEST(FontFromDef, ClampsTheBlocksValuesAndFallsBackToTheDefault) {
  EXPECT_EQ(FontFromDef(nullptr).face, DefaultFont().face);
  const struct {
    runtime::FontDef def;
    int size, alpha;
    const char* face;
  } cases[] = {
      {{"F", 18, 0, 255, 1, 0, 0xFFFFFF, 0}, 18, 254, "F"},  // 255 draws as 254
      {{"F", 0, 0, 100, 1, 0, 0, 0}, 12, 100, "F"},          // no size: 12
      {{"F", -3, 0, -5, 1, 0, 0, 0}, 12, 0, "F"},
      {{"", 14, 0, 200, 1, 0, 0, 0}, 14, 200, "\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA"},
  };
  // The last case has an empty face name, which comes back as the face the default font carries.
  for (const auto& c : cases) {
    const FontSpec f = FontFromDef(&c.def);
    EXPECT_EQ(f.size, c.size);
    EXPECT_EQ(f.alpha, c.alpha);
    EXPECT_EQ(f.face, c.face);
  }
}

}  // namespace
}  // namespace velmarin::kit
