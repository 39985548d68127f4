/*
 * Drives a Slider inside a KitHarness window. The fixture sets its properties, creates and shows
 * it, then feeds mouse messages to the window. Each test then reads the slider's drawn layer, its
 * thumb rectangle and its Position property. PositionSink records the position the handler would
 * read at each raised event, so the tests check both when events come and which value they carry.
 * The control is placed at 624,56 and is 200 by 32, and Mouse turns slider coordinates into window
 * ones.
 */
#include "kit/widgets/slider.h"

#include <vector>

#include <gtest/gtest.h>

#include "runtime/property_numbers.h"
#include "support/kit_harness.h"
#include "support/named_pictures.h"

namespace velmarin::kit {
namespace {

using Property = runtime::SliderbarExProperty;

// Colours of the track picture and of the thumb's normal, hovered and pressed pictures, in the
// order kPictures lists them; a drawn pixel of 0 means nothing was painted there.
constexpr Pixel kTrack = 0x80808080, kThumb = 0xFFFFFFFF, kThumbHover = 0xFFC0C0C0, kThumbPressed = 0xFF80C0FF;

constexpr runtime::SkinPictureDef kPictures[] = {
    {"69x24#80808080", {5, 5, 5, 5}, {5, 5, 5, 5}},
    {"11x22#FFFFFFFF", {3, 5, 3, 5}, {3, 5, 3, 5}},
    {"11x22#FFC0C0C0", {3, 5, 3, 5}, {3, 5, 3, 5}},
    {"11x22#FF80C0FF", {3, 5, 3, 5}, {3, 5, 3, 5}},
};
constexpr runtime::SkinDef kSkin{kPictures};

// Records each event with the position the handler reads.
class PositionSink : public runtime::EventSink {
 public:
  // Reads the position through GetProperty at the moment the event is raised, so the record shows
  // what a handler would see then, not the final value.
  bool RaiseEvent(runtime::EventRecord&) override {
    positions.push_back(runtime::AsInt(slider->GetProperty(Property::kPosition)));
    return true;
  }
  Slider* slider = nullptr;
  std::vector<int> positions;
};

class SliderTest : public testing::Test {
 protected:
  // The members are declared in the order decoder, harness, sink, def, slider, so each one the
  // harness or Context() needs already exists when slider is built.
  SliderTest()
      : harness(900, 120, {&decoder, nullptr}, test::NamedAssets),
        def(test::TestControlDef(0x1601326E, {624, 56, 200, 32}, runtime::ControlKind::SliderbarEx)),
        slider(harness.window, Context()) {
    sink.slider = &slider;
    // The position before its range, as a definition may well list them.
    slider.SetProperty(Property::kPosition, std::int32_t{150});
    slider.SetProperty(Property::kMinimum, std::int32_t{0});
    slider.SetProperty(Property::kMaximum, std::int32_t{255});
    slider.SetProperty(Property::kStep, std::int32_t{1});
    // Click mode -1 with events off while dragging gives the behaviour these tests expect: a track
    // press jumps and grabs, and the event waits for the release.
    slider.SetProperty(Property::kClickMode, std::int32_t{-1});
    slider.SetProperty(Property::kEventsWhileDragging, std::int32_t{0});
    // A 10-pixel track on a 32-pixel control is centred: (32 - 10) / 2 = 11, so rows 11 to 20 are
    // track and rows 10 and 21 stay empty.
    slider.SetProperty(Property::kTrackThickness, std::int32_t{10});
    slider.SetProperty(Property::kSkin, &kSkin);
    // The skin and geometry are only laid out once every property is in, and drawing happens after
    // Show.
    slider.OnAllCreated();
    harness.Show();
  }
  runtime::ControlContext Context() {
    runtime::ControlContext context = harness.Context(def);
    context.events = &sink;
    return context;
  }
  // Window coordinates from the slider's own.
  void Mouse(MouseAction action, int x, int y, int wheel = 0) {
    // The fourth field carries the wheel amount, which the wheel tests pass in.
    harness.window.OnMouse({action, 624 + x, 56 + y, wheel, 0});
  }
  int Position() { return runtime::AsInt(slider.GetProperty(Property::kPosition)); }
  // Reads the control's own layer picture, so x and y are slider coordinates.
  Pixel At(int x, int y) const { return slider.layer().picture.view().at(x, y); }

  test::NamedPictureDecoder decoder;
  test::KitHarness harness;
  PositionSink sink;
  runtime::ControlDef def;
  Slider slider;
};

TEST_F(SliderTest, DrawsTheTrackAtItsThicknessAndTheThumbAtThePosition) {
  EXPECT_EQ(Position(), 150);
  // 200 - 11 leaves 189 pixels for 0..255, so 150 * 189 / 255 is about 111.2, giving x 111; the
  // 22-pixel thumb is centred as (32 - 22) / 2 = 5.
  EXPECT_EQ(slider.ThumbRect(), (Rect{111, 5, 11, 22}));
  EXPECT_EQ(At(0, 11), kTrack);
  EXPECT_EQ(At(199, 20), kTrack);
  EXPECT_EQ(At(0, 10), 0u);
  EXPECT_EQ(At(0, 21), 0u);
  EXPECT_EQ(At(111, 5), kThumb);
  EXPECT_EQ(At(121, 26), kThumb);
  EXPECT_EQ(At(111, 4), 0u);
}

TEST_F(SliderTest, ADragRaisesOneEventOnReleaseWithTheFinalPosition) {
  // 116 lies inside the thumb's columns 111..121, so the thumb shows its hovered picture.
  Mouse(MouseAction::Move, 116, 16);
  EXPECT_EQ(At(111, 5), kThumbHover);
  Mouse(MouseAction::LeftDown, 116, 16);
  EXPECT_EQ(At(111, 5), kThumbPressed);
  // The press captures the mouse, so moves far outside the window still reach the slider and clamp
  // the position to the minimum.
  EXPECT_EQ(harness.host.captures, 1);
  Mouse(MouseAction::Move, -300, 500);  // far off the slider and the window
  EXPECT_EQ(Position(), 0);
  EXPECT_EQ(At(0, 5), kThumbPressed);
  Mouse(MouseAction::Move, 60, 16);
  // No event comes during the drag because events while dragging is off.
  EXPECT_TRUE(sink.positions.empty());
  Mouse(MouseAction::LeftUp, 60, 16);
  const int dropped = Position();
  EXPECT_EQ(sink.positions, std::vector<int>{dropped});
  EXPECT_EQ(harness.host.releases, 1);

  // Pressed and released on the thumb without a change: nothing.
  const Rect thumb = slider.ThumbRect();
  Mouse(MouseAction::LeftDown, thumb.x + 2, 10);
  Mouse(MouseAction::LeftUp, thumb.x + 2, 10);
  EXPECT_EQ(sink.positions.size(), 1u);
}

TEST_F(SliderTest, ATrackPressJumpsAtOnceButRaisesOnRelease) {
  // 194 is the thumb centre at the right end (189 + 5), so the track press jumps straight to the
  // maximum.
  Mouse(MouseAction::LeftDown, 194, 16);
  EXPECT_EQ(Position(), 255);
  EXPECT_EQ(slider.ThumbRect().x, 189);
  EXPECT_TRUE(sink.positions.empty());
  Mouse(MouseAction::LeftUp, 194, 16);
  EXPECT_EQ(sink.positions, std::vector<int>{255});
}

TEST_F(SliderTest, TheWheelStepsAtOnceWhileTheSliderHasTheFocus) {
  harness.window.OnMouse({MouseAction::Wheel, 700, 70, -1, 0});  // not the focus yet
  EXPECT_EQ(Position(), 150);
  Mouse(MouseAction::LeftDown, 116, 16);
  Mouse(MouseAction::LeftUp, 116, 16);
  harness.window.OnMouse({MouseAction::Wheel, 10, 10, -1, 0});  // anywhere in the window
  // A wheel amount of -1 steps the position up by one step, and the event is raised at once, not
  // on a release.
  EXPECT_EQ(Position(), 151);
  EXPECT_EQ(sink.positions, std::vector<int>{151});
  slider.SetProperty(Property::kPosition, std::int32_t{0});  // the program's write: no event
  // At the minimum a downward wheel step cannot move, so no event is raised.
  Mouse(MouseAction::Wheel, 0, 0, 1);
  EXPECT_EQ(sink.positions.size(), 1u);
}

TEST_F(SliderTest, ProgramWritesAreHeldInRange) {
  slider.SetProperty(Property::kPosition, std::int32_t{999});
  EXPECT_EQ(Position(), 255);
  // Lowering the maximum pulls the position down with it, and no event is raised for the program's
  // writes.
  slider.SetProperty(Property::kMaximum, std::int32_t{100});
  EXPECT_EQ(Position(), 100);
  slider.SetProperty(Property::kMinimum, std::int32_t{100});
  EXPECT_EQ(slider.ThumbRect().x, 0);  // an empty range puts the thumb at the start
  EXPECT_TRUE(sink.positions.empty());
}

}  // namespace
}  // namespace velmarin::kit
