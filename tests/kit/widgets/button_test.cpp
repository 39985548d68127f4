/*
 * Drives one skinned button through the test harness's window with synthetic mouse input and
 * checks which state picture it shows, when its click event is raised, how its caption is laid out
 * and how often its skin pictures are decoded. The fixture builds the button with caption, skin,
 * font and caption colour, and routes its events to a ClickSink that also records the button's
 * state at each click. A plain fill control beside it, at x 150..269, gives the pointer another
 * target to land on. Shown() reads a single pixel of the button's layer to tell the state pictures
 * apart.
 */
#include "kit/widgets/button.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/property_numbers.h"
#include "support/fill_control.h"
#include "support/kit_harness.h"
#include "support/named_pictures.h"
#include "support/picture_fakes.h"

namespace velmarin::kit {
namespace {

using test::KitHarness;
using Property = runtime::ButtonExProperty;

// The pixel each state's picture shows, in the order kPictures lists them: normal, hovered,
// pressed, disabled.
constexpr Pixel kNormal = 0xFF0000A0, kHovered = 0xFF0000C0, kPressed = 0xFF6000C0, kDisabled = 0xFF808080;

// The second inset of each picture is the caption's content inset as left, top, right, bottom: the
// caption test expects the box {5, 6, 120 - 5 - 7, 32 - 6 - 8}, that is {5, 6, 108, 18}.
constexpr runtime::SkinPictureDef kPictures[] = {
    {"104x35#FF0000A0", {10, 10, 10, 10}, {5, 6, 7, 8}},
    {"104x35#FF0000C0", {10, 10, 10, 10}, {5, 6, 7, 8}},
    {"104x35#FF6000C0", {10, 10, 10, 10}, {5, 6, 7, 8}},
    {"104x35#FF808080", {10, 10, 10, 10}, {5, 6, 7, 8}},
};
constexpr runtime::SkinDef kSkin{kPictures};
constexpr runtime::FontDef kFont{"face", 12, 0, 254, 0, 0, 0, 185};

// Counts clicks and notes the button's look when each one is raised.
class ClickSink : public runtime::EventSink {
 public:
  bool RaiseEvent(runtime::EventRecord& event) override {
    clicks.push_back(event);
    // The state is read at the moment the event is raised, which lets a test see the look the
    // button had when its handler ran.
    states.push_back(button ? button->state() : Button::State::Normal);
    return true;
  }
  const Button* button = nullptr;
  std::vector<runtime::EventRecord> clicks;
  std::vector<Button::State> states;
};

class ButtonTest : public testing::Test {
 protected:
  // Members are built in declaration order, so sink already exists when Context() stores its
  // address for the button; the body then sets properties, calls OnAllCreated and shows the window
  // before any test runs.
  ButtonTest()
      : harness(300, 100, {&decoder, &painter}, test::NamedAssets),
        def(test::TestControlDef(0x16013271, {10, 20, 120, 32}, runtime::ControlKind::ButtonEx)),
        other_def(test::TestControlDef(0x16013272, {150, 20, 120, 32}, runtime::ControlKind::ButtonEx)),
        other(harness.window, harness.Context(other_def), 0xFF00FF00),
        button(harness.window, Context()) {
    sink.button = &button;
    button.SetProperty(Property::kCaption, runtime::Text("OK"));
    button.SetProperty(Property::kSkin, &kSkin);
    button.SetProperty(Property::kFont, &kFont);
    button.SetProperty(Property::kCaptionColour, std::int32_t{0xFFFFFF});
    button.OnAllCreated();
    harness.Show();
  }
  runtime::ControlContext Context() {
    runtime::ControlContext context = harness.Context(def);
    context.events = &sink;
    return context;
  }
  void Mouse(MouseAction action, int x, int y) { harness.window.OnMouse({action, x, y, 0, 0}); }
  // (60, 2) is mid-width in the top inset band, above the caption box that starts at y 6, so the
  // caption never covers the sampled pixel.
  Pixel Shown() const { return button.layer().picture.view().at(60, 2); }

  test::NamedPictureDecoder decoder;
  test::RecordingTextPainter painter;
  KitHarness harness;
  ClickSink sink;
  runtime::ControlDef def, other_def;
  test::FillControl other;
  Button button;
};

TEST_F(ButtonTest, StatePicturesFollowThePointerAndTheClickComesAfterTheHoveredPicture) {
  EXPECT_EQ(Shown(), kNormal);
  Mouse(MouseAction::Move, 50, 30);
  EXPECT_EQ(Shown(), kHovered);
  Mouse(MouseAction::LeftDown, 50, 30);
  EXPECT_EQ(Shown(), kPressed);
  EXPECT_EQ(harness.host.captures, 1);
  EXPECT_TRUE(sink.clicks.empty());
  Mouse(MouseAction::LeftUp, 51, 31);
  EXPECT_EQ(harness.host.releases, 1);
  ASSERT_EQ(sink.clicks.size(), 1u);
  EXPECT_EQ(sink.clicks[0].event, 0);
  EXPECT_EQ(sink.clicks[0].control_id, 0x16013271u);
  EXPECT_EQ(sink.states[0], Button::State::Hovered);
  EXPECT_EQ(Shown(), kHovered);
  Mouse(MouseAction::Move, 200, 90);  // onto the window's empty part
  EXPECT_EQ(Shown(), kNormal);
  EXPECT_EQ(sink.clicks.size(), 1u);
}

TEST_F(ButtonTest, ClicksOnlyForALeftPressAndReleaseOnTheSameEnabledButton) {
  struct Step {
    MouseAction action;
    int x, y;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    bool disabled;
    std::size_t clicks;
  };
  // The button spans x 10..129, y 20..51 in the window, so (125, 50) is still on it, (200, 90) is
  // on nothing and (160, 30) is on the fill control.
  const Case cases[] = {
      {"press and release on it", {{MouseAction::LeftDown, 20, 25}, {MouseAction::LeftUp, 125, 50}}, false, 1},
      {"released outside", {{MouseAction::LeftDown, 20, 25}, {MouseAction::LeftUp, 200, 90}}, false, 0},
      {"released over another button", {{MouseAction::LeftDown, 20, 25}, {MouseAction::LeftUp, 160, 30}}, false, 0},
      {"off and back on before the release",
       {{MouseAction::LeftDown, 20, 25}, {MouseAction::Move, 200, 90}, {MouseAction::Move, 20, 25},
        {MouseAction::LeftUp, 20, 25}},
       false, 1},
      {"pressed elsewhere, released on it", {{MouseAction::LeftDown, 160, 30}, {MouseAction::LeftUp, 20, 25}}, false, 0},
      {"right button", {{MouseAction::RightDown, 20, 25}, {MouseAction::RightUp, 20, 25}}, false, 0},
      {"disabled", {{MouseAction::LeftDown, 20, 25}, {MouseAction::LeftUp, 20, 25}}, true, 0},
  };
  for (const Case& c : cases) {
    // Set on every case because the property keeps its value from one case to the next.
    button.SetProperty(Property::kDisabled, std::int32_t{c.disabled});
    sink.clicks.clear();
    for (const Step& s : c.steps) Mouse(s.action, s.x, s.y);
    EXPECT_EQ(sink.clicks.size(), c.clicks) << c.name;
    EXPECT_EQ(harness.window.mouse_owner(), nullptr) << c.name;
    // Clears the hover so each case starts from the normal state.
    Mouse(MouseAction::Leave, 0, 0);
  }
}

TEST_F(ButtonTest, DisabledShowsItsPictureAndIgnoresThePointer) {
  button.SetProperty(Property::kDisabled, std::int32_t{1});
  EXPECT_EQ(Shown(), kDisabled);
  Mouse(MouseAction::LeftDown, 20, 25);
  EXPECT_EQ(Shown(), kDisabled);
  EXPECT_EQ(harness.host.captures, 0);
  EXPECT_EQ(runtime::AsInt(button.GetProperty(Property::kDisabled)), 1);
}

TEST_F(ButtonTest, CaptionIsCentredInTheContentInsetsInItsFontAndColour) {
  ASSERT_FALSE(painter.calls.empty());
  const test::RecordingTextPainter::Call& call = painter.calls.back();
  EXPECT_EQ(call.text, "OK");
  EXPECT_EQ(call.layout.box, (Rect{5, 6, 120 - 5 - 7, 32 - 6 - 8}));
  EXPECT_EQ(call.layout.horizontal, 1);
  EXPECT_EQ(call.layout.vertical, 1);
  EXPECT_FALSE(call.layout.wrap);
  EXPECT_EQ(call.font.face, "face");
  EXPECT_EQ(call.colour, 0xFFFFFFu);
  // Each skin picture is decoded once, however often the state changes.
  const int decodes = decoder.decodes;
  Mouse(MouseAction::Move, 50, 30);
  Mouse(MouseAction::Leave, 0, 0);
  EXPECT_EQ(decoder.decodes, decodes);
  EXPECT_EQ(decodes, 4);
}

TEST_F(ButtonTest, ButtonsOfOneSkinShareItsDecodedPictures) {
  const runtime::ControlDef second_def =
      test::TestControlDef(0x16013273, {10, 60, 120, 32}, runtime::ControlKind::ButtonEx);
  Button second(harness.window, harness.Context(second_def));
  second.SetProperty(Property::kSkin, &kSkin);
  // Still four: the second button reuses the pictures the first decoded from the same skin.
  EXPECT_EQ(decoder.decodes, 4);
  EXPECT_EQ(second.layer().picture.view().at(60, 2), kNormal);
}

}  // namespace
}  // namespace velmarin::kit
