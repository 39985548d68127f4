// A press cut short when another window takes the mouse capture: no click,
// the control back at rest, a slider's deferred event raised, and the next
// press going where the pointer is.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kit/widgets/button.h"
#include "kit/widgets/slider.h"
#include "runtime/property_numbers.h"
#include "support/kit_harness.h"
#include "support/named_pictures.h"

namespace velmarin::kit {
namespace {

using SliderProperty = runtime::SliderbarExProperty;

// The pixels the button and the slider's thumb show at rest, checked by each case's at_rest.
constexpr Pixel kButtonNormal = 0xFF0000A0, kThumbNormal = 0xFFFFFFFF;
// The ids EventLog matches to name each event's source.
constexpr std::uint32_t kButtonId = 0x16013271, kSliderId = 0x1601326E, kOtherId = 0x16013272;

constexpr runtime::SkinPictureDef kButtonPictures[] = {
    {"104x35#FF0000A0", {10, 10, 10, 10}, {5, 5, 5, 5}},
    {"104x35#FF0000C0", {10, 10, 10, 10}, {5, 5, 5, 5}},
    {"104x35#FF6000C0", {10, 10, 10, 10}, {5, 5, 5, 5}},
    {"104x35#FF808080", {10, 10, 10, 10}, {5, 5, 5, 5}},
};
constexpr runtime::SkinDef kButtonSkin{kButtonPictures};
constexpr runtime::SkinPictureDef kSliderPictures[] = {
    {"69x24#80808080", {5, 5, 5, 5}, {5, 5, 5, 5}},
    {"11x22#FFFFFFFF", {3, 5, 3, 5}, {3, 5, 3, 5}},
    {"11x22#FFC0C0C0", {3, 5, 3, 5}, {3, 5, 3, 5}},
    {"11x22#FF80C0FF", {3, 5, 3, 5}, {3, 5, 3, 5}},
};
constexpr runtime::SkinDef kSliderSkin{kSliderPictures};

// Each event as "button", "other" or "slider at <the position its handler reads>".
class EventLog : public runtime::EventSink {
 public:
  bool RaiseEvent(runtime::EventRecord& event) override {
    if (event.control_id == kButtonId) lines.push_back("button");
    if (event.control_id == kOtherId) lines.push_back("other");
    if (event.control_id == kSliderId)
      lines.push_back("slider at " +
                      std::to_string(runtime::AsInt(slider->GetProperty(SliderProperty::kPosition))));
    return true;
  }
  Slider* slider = nullptr;
  std::vector<std::string> lines;
};

// A button at x 10..129, the slider 0..255 (at 150) at x 200..399, another button at x 500..619.
class CaptureLossTest : public testing::Test {
 protected:
  // The harness gets the picture decoder but no text painter.
  CaptureLossTest()
      : harness(700, 80, {&decoder, nullptr}, test::NamedAssets),
        button_def(test::TestControlDef(kButtonId, {10, 20, 120, 32}, runtime::ControlKind::ButtonEx)),
        slider_def(test::TestControlDef(kSliderId, {200, 20, 200, 32}, runtime::ControlKind::SliderbarEx)),
        other_def(test::TestControlDef(kOtherId, {500, 20, 120, 32}, runtime::ControlKind::ButtonEx)),
        button(harness.window, Context(button_def)),
        slider(harness.window, Context(slider_def)),
        other(harness.window, Context(other_def)) {
    // Set before any mouse input, since EventLog dereferences it for every slider event.
    log.slider = &slider;
    button.SetProperty(runtime::ButtonExProperty::kSkin, &kButtonSkin);
    other.SetProperty(runtime::ButtonExProperty::kSkin, &kButtonSkin);
    slider.SetProperty(SliderProperty::kPosition, std::int32_t{150});
    slider.SetProperty(SliderProperty::kMinimum, std::int32_t{0});
    slider.SetProperty(SliderProperty::kMaximum, std::int32_t{255});
    slider.SetProperty(SliderProperty::kClickMode, std::int32_t{-1});  // a track press jumps and grabs
    slider.SetProperty(SliderProperty::kTrackThickness, std::int32_t{10});
    slider.SetProperty(SliderProperty::kSkin, &kSliderSkin);
    button.OnAllCreated();
    harness.Show();
  }
  runtime::ControlContext Context(const runtime::ControlDef& def) {
    runtime::ControlContext context = harness.Context(def);
    context.events = &log;
    return context;
  }
  void Mouse(MouseAction action, int x, int y) { harness.window.OnMouse({action, x, y, 0, 0}); }

  test::NamedPictureDecoder decoder;
  test::KitHarness harness;
  EventLog log;
  runtime::ControlDef button_def, slider_def, other_def;
  Button button;
  Slider slider;
  Button other;
};

// Each case presses a control, takes the capture away mid-press, then clicks the other button.
TEST_F(CaptureLossTest, ALostCaptureEndsThePressWithoutAClickAndFreesTheMouse) {
  struct Case {
    const char* name;
    int x, y;                       // the press, in window pixels
    std::function<bool()> at_rest;  // the control shows its normal picture
    std::vector<std::string> events;
  };
  // The slider press at x 394 lies on the track near its right end (x 399); with the jump-and-grab
  // click mode it moves to the maximum, so the deferred event reports 255 once the capture is
  // lost, before the other button's click. The interrupted button press raises nothing.
  const Case cases[] = {
      {"button", 50, 30,
       [&] { return button.state() == Button::State::Normal && button.layer().picture.view().at(60, 2) == kButtonNormal; },
       {"other"}},
      {"slider, pressed on the track near its end", 394, 36,
       [&] {
         // A point inside the thumb, wherever it now stands.
         const Rect thumb = slider.ThumbRect();
         return slider.thumb_state() == Slider::ThumbState::Normal &&
                slider.layer().picture.view().at(thumb.x + 5, thumb.y + 10) == kThumbNormal;
       },
       {"slider at 255", "other"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.lines.clear();
    Mouse(MouseAction::Move, c.x, c.y);
    Mouse(MouseAction::LeftDown, c.x, c.y);
    // The press made the control the mouse owner and changed its look, so the capture loss below
    // has something to undo.
    ASSERT_NE(harness.window.mouse_owner(), nullptr);
    ASSERT_FALSE(c.at_rest());

    // Stands for the system telling the window it no longer holds the mouse capture.
    harness.window.OnCaptureLost();
    EXPECT_EQ(harness.window.mouse_owner(), nullptr);
    EXPECT_TRUE(c.at_rest());

    Mouse(MouseAction::Move, 550, 30);
    // (550, 30) lies on the other button at x 500..619; if the old owner still held the mouse it
    // would take this press instead.
    Mouse(MouseAction::LeftDown, 550, 30);
    Mouse(MouseAction::LeftUp, 550, 30);
    EXPECT_EQ(log.lines, c.events);
    EXPECT_TRUE(c.at_rest()) << "the stale owner got the second press";
    EXPECT_EQ(other.state(), Button::State::Hovered);

    // Our own release after a click reports a capture change too: it must change nothing.
    harness.window.OnCaptureLost();
    EXPECT_EQ(other.state(), Button::State::Hovered);
    // Clears the other button's hover so the next case starts with every control at rest.
    Mouse(MouseAction::Leave, 0, 0);
  }
}

}  // namespace
}  // namespace velmarin::kit
