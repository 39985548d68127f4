/*
 * Drives KitWindow through a test harness with three FillControls stacked as skin, box and top.
 * The tests check rendering once when loading ends, and presenting only changed places at the
 * repaint tick. They check routing mouse input to the top-most control under the pointer or to the
 * control holding the mouse, moving focus on a left press, and handing timers to their owners.
 * They also check that a destroyed control leaves no focus, capture, layer or timer behind. Mouse
 * positions reach each control relative to its own top-left corner.
 */
#include "kit/widgets/kit_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/fill_control.h"
#include "support/kit_harness.h"

namespace velmarin::kit {
namespace {

using test::FillControl;

// Pixels are 0xAARRGGBB, and all three colours are fully opaque.
constexpr Pixel kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

// A 100x80 window: the skin (whole window), a big box and a small box over it.
class KitWindowTest : public ::testing::Test {
 protected:
  // Controls stack in creation order. box covers x 10 to 59 and y 10 to 49, and top covers x 40 to
  // 69 and y 30 to 49, so (45, 35) hits top and (15, 15) hits only box.
  KitWindowTest()
      : skin_def_(test::TestControlDef(1, {0, 0, 100, 80}, runtime::ControlKind::WindowEx)),
        box_def_(test::TestControlDef(2, {10, 10, 50, 40})),
        top_def_(test::TestControlDef(3, {40, 30, 30, 20})) {
    skin_ = std::make_unique<FillControl>(kit_.window, kit_.Context(skin_def_), kWhite);
    box_ = std::make_unique<FillControl>(kit_.window, kit_.Context(box_def_), kRed);
    top_ = std::make_unique<FillControl>(kit_.window, kit_.Context(top_def_), kBlue);
  }

  void Mouse(MouseAction action, int x, int y, int wheel = 0) {
    kit_.window.OnMouse({action, x, y, wheel, 0});
  }
  static std::vector<MouseAction> Actions(const FillControl& c) {
    std::vector<MouseAction> actions;
    for (const MouseInput& m : c.mouse) actions.push_back(m.action);
    return actions;
  }

  test::KitHarness kit_{100, 80};
  runtime::ControlDef skin_def_, box_def_, top_def_;
  std::unique_ptr<FillControl> skin_, box_, top_;
};

TEST_F(KitWindowTest, ControlsRenderOnceWhenLoadingEndsAndShowWhenTheWindowIs) {
  // The window starts its repaint timer as soon as it exists, with a period of
  // kRepaintMilliseconds.
  EXPECT_EQ(kit_.host.timers.at(kRepaintTimer), kRepaintMilliseconds);
  box_->SetColour(kBlue);
  box_->SetColour(kRed);
  EXPECT_EQ(box_->renders, 0) << "settings arrive one by one while loading";

  top_->OnAllCreated();  // the runtime tells the controls, last created first
  box_->OnAllCreated();
  skin_->OnAllCreated();
  // Ending the load renders each control once, however many settings came before it.
  EXPECT_EQ(box_->renders, 1);
  EXPECT_EQ(top_->renders, 1);
  kit_.Tick();
  EXPECT_TRUE(kit_.host.presented.empty()) << "hidden until shown";

  kit_.Show();
  // Showing presents the whole 100 x 80 window once.
  ASSERT_EQ(kit_.host.presented, std::vector<Rect>{(Rect{0, 0, 100, 80})});
  const PixmapView s = kit_.surface.view();
  EXPECT_EQ(s.at(5, 5), kWhite);
  EXPECT_EQ(s.at(15, 15), kRed);
  EXPECT_EQ(s.at(45, 35), kBlue) << "the later control lies on top";

  // A change made after showing reaches the surface only at the tick, and only box's own place is
  // presented.
  box_->SetColour(kBlue);
  EXPECT_EQ(s.at(15, 15), kRed);
  kit_.Tick();
  EXPECT_EQ(s.at(15, 15), kBlue);
  EXPECT_EQ(kit_.host.presented.back(), (Rect{10, 10, 50, 40}));
}

TEST_F(KitWindowTest, ShowingFinishesALoadThatNobodyEnded) {
  kit_.Show();
  EXPECT_FALSE(kit_.window.loading());
  EXPECT_EQ(skin_->renders, 1);
  EXPECT_EQ(kit_.surface.view().at(45, 35), kBlue);
}

TEST_F(KitWindowTest, MovingAControlRecomposesItsOldAndNewPlace) {
  kit_.Show();
  kit_.host.presented.clear();
  // Moving top to (60, 50) at 10 x 10 resizes its picture and renders it a second time. The tick
  // then presents the old and new places, and box shows through at (45, 35).
  top_->OnPlaceChanged({60, 50, 10, 10});
  EXPECT_EQ(top_->layer().picture.width(), 10);
  EXPECT_EQ(top_->renders, 2);
  kit_.Tick();
  Region expected;
  expected.Add({40, 30, 30, 20});
  expected.Add({60, 50, 10, 10});
  EXPECT_EQ(kit_.host.presented, expected.rects());
  EXPECT_EQ(kit_.surface.view().at(45, 35), kRed);
  EXPECT_EQ(kit_.surface.view().at(65, 55), kBlue);
}

TEST_F(KitWindowTest, TheTopMostControlUnderThePointerGetsTheMouseInItsOwnCoordinates) {
  // (45, 35) lies in top at (5, 5) from its corner. Each move onto another control first sends
  // Leave to the control the pointer left.
  Mouse(MouseAction::Move, 45, 35);
  Mouse(MouseAction::Move, 15, 12);
  // box receives (16, 13) as (6, 3).
  Mouse(MouseAction::RightDown, 16, 13);
  Mouse(MouseAction::Move, 5, 5);
  ASSERT_EQ(top_->mouse.size(), 2u);
  EXPECT_EQ(top_->mouse[0].x, 5);
  EXPECT_EQ(top_->mouse[0].y, 5);
  EXPECT_EQ(top_->mouse[1].action, MouseAction::Leave) << "the pointer went to another control";
  EXPECT_EQ(Actions(*box_), (std::vector{MouseAction::Move, MouseAction::RightDown, MouseAction::Leave}));
  EXPECT_EQ(box_->mouse[1].x, 6);
  EXPECT_EQ(box_->mouse[1].y, 3);
  EXPECT_EQ(Actions(*skin_), (std::vector{MouseAction::Move}));

  // A Leave from the host reaches the hovered control and clears hovered.
  Mouse(MouseAction::Leave, 0, 0);  // out of the window
  EXPECT_EQ(skin_->mouse.back().action, MouseAction::Leave);
  EXPECT_EQ(kit_.window.hovered(), nullptr);
}

TEST_F(KitWindowTest, AControlThatTookTheMouseGetsEverythingUntilItLetsGo) {
  Mouse(MouseAction::LeftDown, 45, 35);
  // After TakeMouse the host captures the pointer once, and every event goes to top even outside
  // its place, so the move to (5, 5) arrives as (-35, -25).
  kit_.window.TakeMouse(*top_);
  EXPECT_EQ(kit_.host.captures, 1);
  Mouse(MouseAction::Move, 5, 5);  // over the skin, but held
  Mouse(MouseAction::LeftUp, 15, 15);
  EXPECT_EQ(Actions(*top_), (std::vector{MouseAction::LeftDown, MouseAction::Move, MouseAction::LeftUp}));
  EXPECT_EQ(top_->mouse[1].x, -35);
  EXPECT_TRUE(skin_->mouse.empty());

  // Letting go releases the capture. The next move hit-tests again, sending Leave to top and Move
  // to box.
  kit_.window.LetGoMouse(*top_);
  EXPECT_EQ(kit_.host.releases, 1);
  Mouse(MouseAction::Move, 15, 15);
  EXPECT_EQ(top_->mouse.back().action, MouseAction::Leave);
  EXPECT_EQ(box_->mouse.back().action, MouseAction::Move);
}

TEST_F(KitWindowTest, ALeftPressMovesTheFocusAndKeysWheelAndTextFollowIt) {
  // With no focus control, keys reach no control.
  kit_.window.OnKey({key::kLeft, true, 0});
  EXPECT_TRUE(box_->keys.empty() && top_->keys.empty()) << "no focus control yet";

  // A left press on box asks the host for focus once, makes box the focus and tells box true.
  Mouse(MouseAction::LeftDown, 15, 15);
  EXPECT_EQ(kit_.host.focus_requests, 1);
  EXPECT_EQ(kit_.window.focus(), box_.get());
  EXPECT_EQ(box_->focus_changes, std::vector<bool>{true});

  Mouse(MouseAction::Move, 45, 35);  // pointer over another control
  // The wheel goes to the focus control, not to top under the pointer, so top sees only the Move.
  Mouse(MouseAction::Wheel, 45, 35, 1);
  kit_.window.OnKey({key::kLeft, true, 0});
  kit_.window.OnText({"a", false, 'a'});
  EXPECT_EQ(box_->mouse.back().action, MouseAction::Wheel);
  EXPECT_EQ(box_->mouse.back().wheel_steps, 1);
  EXPECT_EQ(box_->keys.size(), 1u);
  EXPECT_EQ(box_->texts.size(), 1u);
  EXPECT_EQ(Actions(*top_), (std::vector{MouseAction::Move}));

  // A right press leaves the focus where it is. A left press on top then moves it, telling box
  // false and top true.
  Mouse(MouseAction::RightDown, 45, 35);
  EXPECT_EQ(kit_.window.focus(), box_.get()) << "only the left button moves the focus";
  Mouse(MouseAction::LeftDown, 45, 35);
  EXPECT_EQ(kit_.window.focus(), top_.get());
  EXPECT_EQ(box_->focus_changes, (std::vector<bool>{true, false}));
  EXPECT_EQ(top_->focus_changes, std::vector<bool>{true});
}

TEST_F(KitWindowTest, TimersReachTheirOwners) {
  // Each new timer gets its own id, apart from the repaint timer. OnTimer passes a tick to the
  // control that asked for the timer, and id 999, which no control owns, reaches none.
  const TimerId a = kit_.window.NewTimer(*box_);
  const TimerId b = kit_.window.NewTimer(*top_);
  EXPECT_NE(a, kRepaintTimer);
  EXPECT_NE(a, b);
  kit_.host.StartTimer(a, 100);
  kit_.window.OnTimer(a);
  kit_.window.OnTimer(b);
  kit_.window.OnTimer(999);
  EXPECT_EQ(box_->timers, std::vector<TimerId>{a});
  EXPECT_EQ(top_->timers, std::vector<TimerId>{b});

  // Destroying box stops its timer, and the OnTimer(a) that follows arrives after its owner is
  // gone.
  box_.reset();  // a control that goes takes its timers along
  EXPECT_FALSE(kit_.host.TimerRunning(a));
  kit_.window.OnTimer(a);

  // OnDestroyed stops the repaint timer as well.
  kit_.window.OnDestroyed();
  EXPECT_FALSE(kit_.host.TimerRunning(kRepaintTimer));
}

TEST_F(KitWindowTest, AControlThatGoesLeavesNoTrace) {
  // top holds both the focus and the mouse when it is destroyed. The window drops both, releases
  // the capture once, and removes top's layer, leaving two. At the tick it recomposes that place
  // to box's red.
  kit_.Show();
  Mouse(MouseAction::LeftDown, 45, 35);
  kit_.window.TakeMouse(*top_);
  top_.reset();
  EXPECT_EQ(kit_.window.focus(), nullptr);
  EXPECT_EQ(kit_.window.mouse_owner(), nullptr);
  EXPECT_EQ(kit_.host.releases, 1);
  EXPECT_EQ(kit_.window.compositor().layers().size(), 2u);
  Mouse(MouseAction::Move, 45, 35);
  EXPECT_EQ(box_->mouse.back().action, MouseAction::Move);
  kit_.Tick();
  EXPECT_EQ(kit_.surface.view().at(45, 35), kRed);
}

TEST_F(KitWindowTest, RaisedEventsCarryTheWindowAndControl) {
  // RaiseEvent returns whatever the harness's event sink reports as handled.
  kit_.events.handled = false;
  EXPECT_FALSE(box_->RaiseEvent(0));
  kit_.events.handled = true;
  EXPECT_TRUE(box_->RaiseEvent(3));
  ASSERT_EQ(kit_.events.events.size(), 2u);
  // The record names the test window, box's id 2 from its definition, the event number, and no
  // arguments.
  const runtime::EventRecord& e = kit_.events.events[1];
  EXPECT_EQ(e.window_id, test::kTestWindowId);
  EXPECT_EQ(e.control_id, 2u);
  EXPECT_EQ(e.event, 3);
  EXPECT_EQ(e.argument_count, 0);
}

}  // namespace
}  // namespace velmarin::kit
