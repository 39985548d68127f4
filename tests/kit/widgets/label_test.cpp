#include "kit/widgets/label.h"

#include <gtest/gtest.h>

#include <memory>

#include "runtime/property_numbers.h"
#include "support/kit_harness.h"
#include "support/picture_fakes.h"

namespace velmarin::kit {
namespace {

using Property = runtime::LabelExProperty;

class LabelTest : public ::testing::Test {
 protected:
  LabelTest() {
    def_ = test::TestControlDef(0x16013278, {8, 6, 56, 32}, runtime::ControlKind::LabelEx);
    label_ = std::make_unique<Label>(harness_.window, harness_.Context(def_));
    label_->OnAllCreated();
  }

  void Set(int number, const runtime::PropertyValue& value) { label_->SetProperty(number, value); }
  void SetText(std::string_view text) { Set(Property::kText, runtime::Text(text)); }
  const test::RecordingTextPainter::Call& LastCall() const { return painter_.calls.back(); }
  Pixel At(int x, int y) const { return label_->layer().picture.view().at(x, y); }

  test::FakePictureDecoder decoder_;
  test::RecordingTextPainter painter_;
  test::KitHarness harness_{100, 60, KitServices{&decoder_, &painter_}, test::FakeAssets};
  runtime::ControlDef def_;
  std::unique_ptr<Label> label_;
};

TEST_F(LabelTest, DrawsTheTextOnceOverTheWholeLabelWithItsSettings) {
  Set(Property::kAlignment, 4);
  Set(Property::kWordWrap, 0);
  Set(Property::kTextColour, 0xFF8800);
  SetText("abc");
  ASSERT_FALSE(painter_.calls.empty());
  const auto& call = LastCall();
  EXPECT_EQ(call.text, "abc");
  EXPECT_EQ(call.colour, 0xFF8800u);  // 0x00BBGGRR, handed on as written
  // "abc" is 18 x 12 at the default 12 pixels: centred both ways in 56 x 32.
  EXPECT_EQ(call.layout.box, (Rect{19, 10, 18, 12}));
  EXPECT_EQ(call.glyph_x, (std::vector<int>{19, 25, 31}));
  EXPECT_EQ(At(19, 10), 0xFFFFFFFFu);  // the painter drew into the label's picture

  const std::size_t calls = painter_.calls.size();
  SetText("abc");  // the same text still redraws
  EXPECT_EQ(painter_.calls.size(), calls + 1);
}

// The label breaks lines where the edit box does: at CR LF, lone CR and lone
// LF, and at its width; a long text costs only the lines its box shows.
TEST_F(LabelTest, BreaksLikeTheEditBoxAndDrawsOnlyTheLinesItShows) {
  Set(Property::kWordWrap, 1);  // wrap, top-left
  SetText("ab\ncd\re\r\n\r\nf");
  std::vector<std::string> drawn;
  std::vector<int> tops;
  for (const auto& call : painter_.calls) drawn.push_back(call.text), tops.push_back(call.layout.box.y);
  // 12-pixel lines in 32: the third is cut at the bottom, the rest not drawn.
  EXPECT_EQ(drawn, (std::vector<std::string>{"ab", "cd", "e"}));
  EXPECT_EQ(tops, (std::vector<int>{0, 12, 24}));

  painter_.calls.clear();
  std::string long_text;
  while (long_text.size() < 120 * 1024) long_text += "word \xD6\xD0\xCE\xC4 ";
  SetText(long_text);
  EXPECT_EQ(painter_.calls.size(), 3u);  // 0, 12, 24: what reaches into the 32-pixel box
  EXPECT_LE(painter_.advances_measured, 16);  // each character once
}

TEST(LabelLayout, SplitsTheAlignmentCodeIntoHorizontalAndVertical) {
  const struct {
    int code, horizontal, vertical;
  } cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {3, 1, 0}, {4, 1, 1}, {5, 1, 2}, {7, 2, 1}, {8, 2, 2},
               {9, 0, 0}, {-1, 0, 0}};
  for (const auto& c : cases) {
    const TextLayout layout = LabelLayout(c.code, true, {0, 0, 10, 10});
    EXPECT_EQ(layout.horizontal, c.horizontal) << c.code;
    EXPECT_EQ(layout.vertical, c.vertical) << c.code;
    EXPECT_TRUE(layout.wrap);
  }
}

TEST_F(LabelTest, UsesTheDefaultFontWithoutAFontBlockAndTheBlocksFontWithOne) {
  SetText("x");
  const FontSpec& font = LastCall().font;
  EXPECT_EQ(font.face, "\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA");  // 微软雅黑 in code page 936
  EXPECT_EQ(font.size, 12);
  EXPECT_EQ(font.alpha, 254);
  EXPECT_EQ(font.rendering, 6);
  EXPECT_EQ(font.effect_colour, 0xFFFFFFu);
  EXPECT_EQ(font.effect_alpha, 235);

  static constexpr runtime::FontDef kCaption{"Caption", 18, 0, 254, 4, 0, 0, 254};
  Set(Property::kFont, &kCaption);
  EXPECT_EQ(LastCall().font.face, "Caption");
  EXPECT_EQ(LastCall().font.size, 18);
  EXPECT_EQ(LastCall().font.rendering, 4);
}

TEST_F(LabelTest, EmptyTextDrawsNothingOverTheBackground) {
  SetText("abc");
  SetText("");
  EXPECT_EQ(painter_.calls.size(), 1u);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 56; ++x) ASSERT_EQ(At(x, y), 0u) << x << "," << y;

  Set(Property::kBackground, static_cast<std::int32_t>(0x80FF0000u));  // ARGB, half-opaque red
  EXPECT_EQ(At(30, 20), MakePixel(0x80, 0x80, 0, 0));
  EXPECT_EQ(painter_.calls.size(), 1u);
}

TEST_F(LabelTest, StateColoursFollowThePointerWhenOn) {
  Set(Property::kTextColour, 0x00FFFFFF);
  Set(Property::kHoveredColour, 0xFF0000);
  Set(Property::kPressedColour, 0x0000FF);
  SetText("abc");
  label_->OnMouse({MouseAction::Move, 3, 3});
  EXPECT_EQ(LastCall().colour, 0xFFFFFFu);  // off: the plain colour

  Set(Property::kStateColours, 1);
  EXPECT_EQ(LastCall().colour, 0xFF0000u);  // hovered
  label_->OnMouse({MouseAction::LeftDown, 3, 3});
  EXPECT_EQ(LastCall().colour, 0x0000FFu);
  label_->OnMouse({MouseAction::LeftUp, 3, 3});
  EXPECT_EQ(LastCall().colour, 0xFF0000u);
  label_->OnMouse({MouseAction::Leave, 3, 3});
  EXPECT_EQ(LastCall().colour, 0xFFFFFFu);
}

}  // namespace
}  // namespace velmarin::kit
