// Code page 936 text drawn with GDI+ into premultiplied pictures: colour, alpha,
// alignment, clipping, wrapping and the halo.
#include "kit/platform/gdiplus_text_win.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmarin::kit {
namespace {

// "透明度：", "透明度" and "微软雅黑" in code page 936.
constexpr const char* kOpacityLabel = "\xCD\xB8\xC3\xF7\xB6\xC8\xA3\xBA";
constexpr const char* kOpacity = "\xCD\xB8\xC3\xF7\xB6\xC8";
constexpr const char* kYaHei = "\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA";
constexpr std::uint32_t kMediumBlue = 0xFF8800;  // 0x00BBGGRR: RGB (0, 136, 255)
constexpr Rect kLabel{10, 8, 56, 32};            // inside a larger picture, to see what leaks

FontSpec Font(int rendering, int alpha = 254) {
  FontSpec font;
  font.face = kYaHei;
  font.size = 12;
  font.alpha = alpha;
  font.rendering = rendering;
  font.effect_colour = 0xFFFFFF;
  font.effect_alpha = 235;
  return font;
}

// The bounds of the pixels that are not fully transparent.
Rect Inked(ConstPixmapView p) {
  Rect inked;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (PixelA(p.at(x, y))) inked = inked.bounding({x, y, 1, 1});
  return inked;
}

class GdiplusTextTest : public ::testing::Test {
 protected:
  Pixmap Draw(std::string_view text, const FontSpec& font, const TextLayout& layout,
              std::uint32_t colour = kMediumBlue) {
    Pixmap picture(76, 80);
    painter_.DrawText(picture.view(), text, font, colour, layout);
    return picture;
  }

  GdiplusTextPainter painter_;
};

TEST_F(GdiplusTextTest, CentredLabelIsBlueInsideItsBox) {
  for (const bool wrap : {true, false}) {
    SCOPED_TRACE(wrap ? "wrapping" : "one line");
    const Rect inked = Inked(Draw(kOpacityLabel, Font(4), {kLabel, 1, 1, wrap}).view());
    ASSERT_FALSE(inked.empty()) << "no glyphs drawn";
    EXPECT_EQ(inked.intersect(kLabel), inked) << "ink outside the label's box";
    EXPECT_GE(inked.w, 30) << "four characters of 12 pixels";
    // Centred both ways: the ink's middle lies near the box's middle ("透明度":
    // a full-width colon keeps its ink at the left of its cell).
    const Rect ideographs = Inked(Draw(kOpacity, Font(4), {kLabel, 1, 1, wrap}).view());
    EXPECT_NEAR(ideographs.x + ideographs.w / 2.0, kLabel.x + kLabel.w / 2.0, 2.0);
    EXPECT_NEAR(ideographs.y + ideographs.h / 2.0, kLabel.y + kLabel.h / 2.0, 2.0);
  }
  // Far alignment puts the ink at the box's right and bottom.
  const Rect corner = Inked(Draw(kOpacity, Font(4), {kLabel, 2, 2, false}).view());
  EXPECT_GE(corner.right(), kLabel.right() - 6);
  EXPECT_GE(corner.bottom(), kLabel.bottom() - 6);

  const Pixmap picture = Draw(kOpacityLabel, Font(4), {kLabel, 1, 1, true});

  Pixel densest = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (PixelA(picture.view().at(x, y)) > PixelA(densest)) densest = picture.view().at(x, y);
  EXPECT_GE(PixelA(densest), 200u);
  EXPECT_LE(PixelA(densest), 254u) << "text alpha is at most 254";
  EXPECT_LT(PixelR(densest), PixelG(densest));
  EXPECT_LT(PixelG(densest), PixelB(densest));
}

TEST_F(GdiplusTextTest, TextAlphaOf255DrawsAs254) {
  FontSpec solid = Font(1, 255);  // large and bold, so that some pixels lie wholly inside a stroke
  solid.size = 24;
  solid.style = 1;
  const Pixmap picture = Draw(kOpacity, solid, {{0, 0, 76, 80}, 0, 0, true}, 0xFFFFFF);
  unsigned most = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) most = std::max(most, PixelA(picture.view().at(x, y)));
  EXPECT_EQ(most, 254u);
}

TEST_F(GdiplusTextTest, HaloPutsLightPixelsAroundTheGlyphs) {
  const TextLayout layout{kLabel, 1, 1, true};
  const Pixmap plain = Draw(kOpacityLabel, Font(4), layout);
  const Pixmap haloed = Draw(kOpacityLabel, Font(6), layout);
  // Light: a pixel whose red (absent from the blue text) is close to its alpha.
  int light = 0, inked_plain = 0, inked_haloed = 0;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x) {
      const Pixel p = haloed.view().at(x, y);
      if (PixelA(p) >= 48 && PixelR(p) * 10 >= PixelA(p) * 8) ++light;
      inked_plain += PixelA(plain.view().at(x, y)) != 0;
      inked_haloed += PixelA(p) != 0;
    }
  EXPECT_GT(light, 40);
  EXPECT_GT(inked_haloed, inked_plain + 40) << "the halo reaches past the glyphs";
  const Rect inked = Inked(haloed.view());
  EXPECT_EQ(inked.intersect(kLabel), inked) << "the halo stays inside the box too";
}

TEST_F(GdiplusTextTest, WrappingDecidesBetweenOneLineAndMany) {
  const std::string long_text = std::string(kOpacityLabel) + kOpacityLabel + kOpacityLabel;
  const Rect tall{10, 0, 56, 48};
  struct Case { bool wrap; bool below_first_line; };
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    const Rect inked = Inked(Draw(long_text, Font(4), {tall, 0, 0, c.wrap}).view());
    ASSERT_FALSE(inked.empty());
    EXPECT_EQ(inked.bottom() > 20, c.below_first_line) << "wrap " << c.wrap << ", ink to " << inked.bottom();
    EXPECT_EQ(inked.intersect(tall), inked);
  }
  // CR LF starts one new line, with or without wrapping, draws nothing itself,
  // and an empty line keeps its height.
  const std::string ch = "\xCD\xB8";  // 透
  struct Lines { std::string text; int breaks; };
  const Lines cases[] = {{ch + "\r\n" + ch, 1}, {ch + "\r\n\r\n" + ch, 2}, {"\r\n" + ch, 1},
                         {ch + "\r\n\r\n\r\n" + ch, 3}};
  for (const bool wrap : {false, true}) {
    const TextLayout layout{{0, 0, 76, 48}, 0, 0, wrap};
    const int one = Inked(Draw(ch, Font(4), layout).view()).bottom();
    const int line = Inked(Draw(cases[0].text, Font(4), layout).view()).bottom() - one;
    EXPECT_GE(line, 12);
    EXPECT_LE(line, 20);
    for (const Lines& c : cases)
      EXPECT_NEAR(Inked(Draw(c.text, Font(4), {{0, 0, 76, 80}, 0, 0, wrap}).view()).bottom(),
                  one + c.breaks * line, 1)
          << testing::PrintToString(c.text) << (wrap ? " wrapping" : " one line");
  }
}

TEST_F(GdiplusTextTest, MissingFaceFallsBackAndEmptyTextDrawsNothing) {
  FontSpec missing = Font(4);
  missing.face = "No Such Face";
  EXPECT_FALSE(Inked(Draw(kOpacityLabel, missing, {kLabel, 1, 1, true}).view()).empty());
  EXPECT_TRUE(Inked(Draw("", Font(6), {kLabel, 1, 1, true}).view()).empty());
}

TEST_F(GdiplusTextTest, MeasuresOneLine) {
  const Rect one = painter_.MeasureText(kOpacityLabel, Font(4));
  const Rect two = painter_.MeasureText(std::string(kOpacityLabel) + kOpacityLabel, Font(4));
  EXPECT_GE(one.w, 40);
  EXPECT_GE(one.h, 12);
  EXPECT_NEAR(two.w, 2 * one.w, 12);
  EXPECT_EQ(two.h, one.h);
  const Rect empty = painter_.MeasureText("", Font(4));
  EXPECT_EQ(empty.w, 0);
  EXPECT_GE(empty.h, 12) << "an empty line is still a line high";
}

}  // namespace
}  // namespace velmarin::kit
