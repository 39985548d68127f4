#include "kit/widgets/slider_model.h"

#include <gtest/gtest.h>

namespace velmarin::kit {
namespace {

TEST(ClampToRange, RaisesToMinimumThenLowersToMaximum) {
  EXPECT_EQ(ClampToRange(-5, 0, 255), 0);
  EXPECT_EQ(ClampToRange(300, 0, 255), 255);
  EXPECT_EQ(ClampToRange(7, 7, 7), 7);
  EXPECT_EQ(ClampToRange(3, 10, 5), 5);  // inverted range: the maximum wins
}

TEST(ValueAtPointer, MapsTheTrackLessHalfAThumbAtEachEnd) {
  struct Case {
    int along, track, thumb, minimum, maximum, expected;
  };
  const Case cases[] = {
      // The definition's slider: 200 wide, an 11-pixel thumb, 0..255.
      {5, 200, 11, 0, 255, 0},      // thumb centre at the left end
      {6, 200, 11, 0, 255, 1},
      {194, 200, 11, 0, 255, 255},  // thumb centre at the right end
      {193, 200, 11, 0, 255, 254},
      {99, 200, 11, 0, 255, 127},
      {100, 200, 11, 0, 255, 128},
      {-40, 200, 11, 0, 255, 0},  // beyond the ends
      {5000, 200, 11, 0, 255, 255},
      // 10 usable pixels for 0..5: every odd pixel lies on a half.
      {1, 11, 1, 0, 5, 1},
      {3, 11, 1, 0, 5, 2},
      {3, 11, 1, -10, -5, -8},  // -8.5 goes up too
      // Degenerate cases.
      {100, 200, 11, 42, 42, 42},
      {100, 200, 11, 10, 5, 5},
      {2, 10, 11, 0, 255, 0},  // no room to slide: the nearer end
      {8, 10, 11, 0, 255, 255},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ValueAtPointer(c.along, {c.track, c.thumb}, c.minimum, c.maximum), c.expected)
        << "pointer " << c.along << " on " << c.track << "/" << c.thumb << " for " << c.minimum << ".." << c.maximum;
}

TEST(ThumbOffset, PutsTheThumbWhereThePointerWouldChooseTheValue) {
  const SliderGeometry g{200, 11};
  EXPECT_EQ(ThumbOffset(0, g, 0, 255), 0);
  EXPECT_EQ(ThumbOffset(255, g, 0, 255), 189);
  EXPECT_EQ(ThumbOffset(999, g, 0, 255), 189);
  EXPECT_EQ(ThumbOffset(42, g, 42, 42), 0);
  // 189 pixels for 256 values: the pointer at the thumb's centre picks a
  // value whose thumb lies exactly there.
  for (int v = 0; v <= 255; ++v) {
    const int offset = ThumbOffset(v, g, 0, 255);
    ASSERT_EQ(ThumbOffset(ValueAtPointer(offset + 5, g, 0, 255), g, 0, 255), offset) << v;
  }
}

class SliderModelTest : public testing::Test {
 protected:
  SliderModelTest() {
    model.geometry = {200, 11};
    model.SetMaximum(255);
    model.SetPosition(150);
  }
  int ThumbCentre() const { return ThumbOffset(model.position(), model.geometry, 0, 255) + 5; }
  SliderModel model;
};

TEST_F(SliderModelTest, ProgramWritesStayInRange) {
  model.SetPosition(400);
  EXPECT_EQ(model.position(), 255);
  model.SetMaximum(100);
  EXPECT_EQ(model.position(), 100);
  model.SetMinimum(120);
  EXPECT_EQ(model.position(), 100);  // the maximum is tested last
}

TEST_F(SliderModelTest, PressAndReleaseOnTheThumbRaisesNothing) {
  const SliderOutcome press = model.Press(ThumbCentre() + 3);
  EXPECT_TRUE(press.grab);
  EXPECT_FALSE(press.changed);
  const SliderOutcome release = model.Release();
  EXPECT_TRUE(release.let_go);
  EXPECT_FALSE(release.raise_event);
  EXPECT_EQ(model.position(), 150);
}

TEST_F(SliderModelTest, DragRaisesOneEventOnReleaseEvenWhenBackAtTheStart) {
  const int start = ThumbCentre();
  model.Press(start);
  SliderOutcome move = model.Drag(start + 40);
  EXPECT_TRUE(move.changed);
  EXPECT_FALSE(move.raise_event);
  EXPECT_EQ(model.Drag(-500).changed, true);
  EXPECT_EQ(model.position(), 0);
  model.Drag(start);
  EXPECT_EQ(model.position(), 150);
  EXPECT_TRUE(model.Release().raise_event);
  EXPECT_FALSE(model.Release().raise_event);  // not grabbed any more
  EXPECT_FALSE(model.Drag(10).changed);
}

TEST_F(SliderModelTest, TrackPressJumpsAndGrabsTheEventWaitsForRelease) {
  const SliderOutcome press = model.Press(5);
  EXPECT_TRUE(press.changed && press.grab);
  EXPECT_FALSE(press.raise_event);
  EXPECT_EQ(model.position(), 0);
  EXPECT_TRUE(model.Release().raise_event);
}

TEST_F(SliderModelTest, EventsWhileDraggingComeAtOnce) {
  model.settings.events_while_dragging = true;
  EXPECT_TRUE(model.Press(5).raise_event);
  EXPECT_TRUE(model.Drag(194).raise_event);
  EXPECT_FALSE(model.Drag(300).raise_event);  // already at the end
  EXPECT_FALSE(model.Release().raise_event);
}

TEST_F(SliderModelTest, ClickModesOtherThanGrab) {
  model.settings.click_mode = -2;
  SliderOutcome o = model.Press(194);
  EXPECT_TRUE(o.raise_event);
  EXPECT_FALSE(o.grab);
  EXPECT_EQ(model.position(), 255);

  model.settings.click_mode = 3;
  model.settings.step = 10;
  o = model.Press(5);  // left of the thumb
  EXPECT_TRUE(o.raise_event);
  EXPECT_EQ(model.position(), 245);
  model.SetPosition(0);
  o = model.Press(150);  // right of the thumb
  EXPECT_EQ(model.position(), 10);

  model.settings.click_mode = 0;
  o = model.Press(150);
  EXPECT_FALSE(o.changed || o.grab || o.raise_event);
  EXPECT_EQ(model.position(), 10);
}

TEST_F(SliderModelTest, WheelMovesOneStepAMessageAndStopsAtTheEnds) {
  EXPECT_TRUE(model.Wheel(-3).raise_event);  // towards the user: up
  EXPECT_EQ(model.position(), 151);
  EXPECT_TRUE(model.Wheel(1).raise_event);
  EXPECT_EQ(model.position(), 150);
  model.SetPosition(0);
  EXPECT_FALSE(model.Wheel(1).raise_event);
  model.SetPosition(255);
  EXPECT_FALSE(model.Wheel(-1).raise_event);
}

}  // namespace
}  // namespace velmarin::kit
