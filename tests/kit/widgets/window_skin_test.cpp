/*
 * Tests WindowSkin, a control that covers its whole kit window with a skin picture and draws two
 * caption buttons and a title. It turns presses into host requests: minimise, close, or a system
 * move or sizing drag named by a hit code. The fixture gives it a body skin, six caption-button
 * pictures, a title font and a title text, shows the harness window, and reads the control's layer
 * or the harness surface. Further tests check that the place follows window resizes and ignores
 * program moves, and that each numbered property is kept as written.
 */
#include "kit/widgets/window_skin.h"

#include <gtest/gtest.h>

#include "runtime/property_numbers.h"
#include "support/kit_harness.h"
#include "support/named_pictures.h"
#include "support/picture_fakes.h"

namespace velmarin::kit {
namespace {

using Button = WindowSkin::CaptionButton;
using Property = runtime::WindowExProperty;

constexpr Pixel kBody = 0xFF2050C0;
// Each array is ordered normal, hovered, pressed.
constexpr Pixel kMinimise[] = {0xFFFFFFFF, 0xFFC0C0C0, 0xFF404040};
// The close colours differ from the minimise colours in their lowest bits, so a single pixel tells
// the two buttons apart.
constexpr Pixel kClose[] = {0xFFFFFFFE, 0xFFC0C0C1, 0xFF404041};

constexpr runtime::SkinPictureDef kSkinPictures[] = {{"451x110#FF2050C0", {80, 60, 260, 30}, {5, 5, 5, 5}}};
constexpr runtime::SkinDef kSkin{kSkinPictures};
// Minimise normal, hovered, pressed; close normal, hovered, pressed.
constexpr runtime::SkinPictureDef kButtonPictures[] = {
    {"21x15#FFFFFFFF", {}, {}}, {"21x15#FFC0C0C0", {}, {}}, {"21x15#FF404040", {}, {}},
    {"21x15#FFFFFFFE", {}, {}}, {"21x15#FFC0C0C1", {}, {}}, {"21x15#FF404041", {}, {}},
};
constexpr runtime::SkinDef kButtons{kButtonPictures};
constexpr runtime::FontDef kTitleFont{"title face", 12, 0, 255, 1, 0, 0xFFFFFF, 0};

class WindowSkinTest : public testing::Test {
 protected:
  // The definition's place {0, -8, 60, 60} is not used; the skin takes the window's full size
  // instead.
  WindowSkinTest()
      : harness(828, 701, {&decoder, &painter}, test::NamedAssets),
        def(test::TestControlDef(0x16011A52, {0, -8, 60, 60}, runtime::ControlKind::WindowEx)),
        skin(harness.window, harness.Context(def)) {
    skin.SetProperty(Property::kSkin, &kSkin);
    skin.SetProperty(Property::kCaptionButtons, &kButtons);
    // Sizing and moving are switched off later by writing 0 to these two properties.
    skin.SetProperty(Property::kSizing, std::int32_t{1});
    skin.SetProperty(Property::kMoving, std::int32_t{4});
    skin.SetProperty(Property::kTitleFont, &kTitleFont);
    skin.SetProperty(Property::kTitleColour, std::int32_t{0xFFFFFF});
    skin.SetProperty(Property::kTitle, runtime::Text("Title"));
    skin.OnAllCreated();
    harness.Show();
  }
  void Mouse(MouseAction action, int x, int y) { harness.window.OnMouse({action, x, y, 0, 0}); }
  // Reads the control's layer, in window coordinates since the skin sits at 0,0.
  Pixel At(int x, int y) const { return skin.layer().picture.view().at(x, y); }

  test::NamedPictureDecoder decoder;
  test::RecordingTextPainter painter;
  test::KitHarness harness;
  runtime::ControlDef def;
  WindowSkin skin;
};

TEST_F(WindowSkinTest, CoversTheWholeWindowWithTheCaptionButtonsAtTheTopRight) {
  EXPECT_EQ(skin.place(), (Rect{0, 0, 828, 701}));
  // The buttons sit side by side at y 17: minimise spans 771..791 and close 792..812, ending 15
  // pixels short of the 828-pixel right edge.
  EXPECT_EQ(skin.ButtonRect(Button::Minimise), (Rect{771, 17, 21, 15}));
  EXPECT_EQ(skin.ButtonRect(Button::Close), (Rect{792, 17, 21, 15}));
  EXPECT_EQ(At(400, 400), kBody);
  EXPECT_EQ(At(0, 700), kBody);
  EXPECT_EQ(At(771, 17), kMinimise[0]);
  EXPECT_EQ(At(812, 31), kClose[0]);
  // Column 813 is one past the close button, so the body shows there.
  EXPECT_EQ(At(813, 17), kBody);
  // The harness surface at the far top-right corner shows the skin, so the layer reaches the
  // composited window.
  EXPECT_EQ(harness.surface.view().at(827, 0), kBody);
}

TEST_F(WindowSkinTest, TitleIsDrawnAt15OnA16PixelLineInItsFontAtAlpha254) {
  ASSERT_FALSE(painter.calls.empty());
  const test::RecordingTextPainter::Call& title = painter.calls.back();
  EXPECT_EQ(title.text, "Title");
  EXPECT_EQ(title.layout.box.x, 15);
  EXPECT_EQ(title.layout.box.y, 15);
  EXPECT_EQ(title.layout.box.h, 16);
  // The title box must end before the minimise button at 771.
  EXPECT_LE(title.layout.box.right(), 771);
  EXPECT_EQ(title.layout.horizontal, 0);
  EXPECT_EQ(title.layout.vertical, 1);
  EXPECT_FALSE(title.layout.wrap);
  EXPECT_EQ(title.font.face, "title face");
  EXPECT_EQ(title.font.alpha, 254);
  EXPECT_EQ(title.colour, 0xFFFFFFu);

  // With the title hidden, changing its text paints nothing.
  skin.SetProperty(Property::kTitleShown, std::int32_t{0});
  painter.calls.clear();
  skin.SetProperty(Property::kTitle, runtime::Text("Other"));
  EXPECT_TRUE(painter.calls.empty());
}

TEST_F(WindowSkinTest, CaptionButtonsShowHoverAndPressAndActOnARelease) {
  // Hovering changes only the button under the pointer; close keeps its normal picture.
  Mouse(MouseAction::Move, 780, 20);
  EXPECT_EQ(At(771, 17), kMinimise[1]);
  EXPECT_EQ(At(792, 17), kClose[0]);
  Mouse(MouseAction::LeftDown, 780, 20);
  EXPECT_EQ(At(771, 17), kMinimise[2]);
  // Releasing on the button that was pressed sends the request and returns the button to its
  // normal picture.
  Mouse(MouseAction::LeftUp, 780, 20);
  EXPECT_EQ(harness.host.minimise_requests, 1);
  EXPECT_EQ(harness.host.close_requests, 0);
  EXPECT_EQ(At(771, 17), kMinimise[0]);

  Mouse(MouseAction::LeftDown, 800, 25);
  EXPECT_EQ(At(792, 17), kClose[2]);
  Mouse(MouseAction::Move, 400, 400);  // held, dragged off: no longer pressed
  EXPECT_EQ(At(792, 17), kClose[0]);
  Mouse(MouseAction::Move, 800, 25);
  // Moving back onto close and releasing there still closes, and afterwards the window has no
  // mouse owner and no system drag was started.
  Mouse(MouseAction::LeftUp, 800, 25);
  EXPECT_EQ(harness.host.close_requests, 1);
  EXPECT_EQ(harness.window.mouse_owner(), nullptr);
  EXPECT_TRUE(harness.host.drags.empty());

  // Pressed on one button, released on the other or elsewhere: nothing.
  Mouse(MouseAction::LeftDown, 800, 25);
  Mouse(MouseAction::LeftUp, 780, 25);
  Mouse(MouseAction::LeftDown, 780, 25);
  Mouse(MouseAction::LeftUp, 300, 300);
  EXPECT_EQ(harness.host.close_requests, 1);
  EXPECT_EQ(harness.host.minimise_requests, 1);
}

TEST_F(WindowSkinTest, PressesOnTheTitleAndTheEdgesStartTheSystemsMoveAndSizing) {
  struct Case {
    int x, y, hit_code;
  };
  // y 46 still lies in the title band but 47 does not; presses on the outermost rows and columns,
  // or within a few pixels of a corner, map to the edge and corner hit codes, and 0 means no drag
  // is expected.
  const Case cases[] = {
      {300, 20, hit::kCaption}, {760, 46, hit::kCaption}, {300, 47, 0},         {400, 400, 0},
      {0, 300, hit::kLeft},     {827, 300, hit::kRight},  {300, 0, hit::kTop},  {300, 700, hit::kBottom},
      {2, 5, hit::kTopLeft},    {825, 1, hit::kTopRight}, {0, 695, hit::kBottomLeft},
      {827, 700, hit::kBottomRight},
  };
  for (const Case& c : cases) {
    // Cleared for each case so that only the drag from that case's own press is checked.
    harness.host.drags.clear();
    Mouse(MouseAction::LeftDown, c.x, c.y);
    Mouse(MouseAction::LeftUp, c.x, c.y);
    if (c.hit_code == 0)
      EXPECT_TRUE(harness.host.drags.empty()) << c.x << "," << c.y;
    else
      EXPECT_EQ(harness.host.drags, std::vector<int>{c.hit_code}) << c.x << "," << c.y;
  }

  // Sizing off: the edge of the title band moves; moving off: nothing.
  skin.SetProperty(Property::kSizing, std::int32_t{0});
  skin.SetProperty(Property::kMoving, std::int32_t{0});
  harness.host.drags.clear();
  // No release comes between these presses; with both settings at 0, neither the edge nor the
  // title band starts a drag.
  Mouse(MouseAction::LeftDown, 0, 300);
  Mouse(MouseAction::LeftDown, 300, 20);
  EXPECT_TRUE(harness.host.drags.empty());
}

// A harness with no decoder, so the skin has no pictures and falls back to 21 by 15 caption
// buttons.
TEST(WindowSkinSize, TakesTheWindowPictureSizeAndFollowsResizes) {
  test::KitHarness harness(300, 200);
  const runtime::ControlDef def = test::TestControlDef(1, {0, -8, 60, 60}, runtime::ControlKind::WindowEx);
  WindowSkin skin(harness.window, harness.Context(def));
  EXPECT_EQ(skin.place(), (Rect{0, 0, 300, 200}));
  skin.OnPlaceChanged({5, 5, 10, 10});  // the program cannot move it
  EXPECT_EQ(skin.place(), (Rect{0, 0, 300, 200}));
  // After the resize the close button lands at 400 - 15 - 21 = 364, the same 15-pixel right gap as
  // in the 828-pixel window.
  harness.window.OnResized(400, 250);
  EXPECT_EQ(skin.place(), (Rect{0, 0, 400, 250}));
  EXPECT_EQ(skin.layer().picture.width(), 400);
  EXPECT_EQ(skin.ButtonRect(Button::Close), (Rect{364, 17, 21, 15}));  // no pictures: 21 x 15
}

// Writes number * 3 - 1 into every property from kDrawingMode up to kEnd and expects each one to
// read back unchanged.
TEST(WindowSkinSettings, KeepsEveryValueItIsGiven) {
  test::KitHarness harness(100, 100);
  const runtime::ControlDef def = test::TestControlDef(1, {0, 0, 100, 100}, runtime::ControlKind::WindowEx);
  WindowSkin skin(harness.window, harness.Context(def));
  for (int number = Property::kDrawingMode; number < Property::kEnd; ++number)
    skin.SetProperty(number, std::int32_t{number * 3 - 1});
  for (int number = Property::kDrawingMode; number < Property::kEnd; ++number)
    EXPECT_EQ(runtime::AsInt(skin.GetProperty(number)), number * 3 - 1);
  // The title accepts text over the number written to it above.
  skin.SetProperty(Property::kTitle, runtime::Text("t"));
  EXPECT_EQ(runtime::AsText(skin.GetProperty(Property::kTitle)), "t");
  // kEnd and kCursor are not held by this control, so reading them gives an empty variant.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(skin.GetProperty(Property::kEnd)));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(skin.GetProperty(runtime::kCursor)));
}

}  // namespace
}  // namespace velmarin::kit
