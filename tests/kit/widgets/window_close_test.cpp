// Closing by the close button: the window and its controls go only once the click has returned.
#include <gtest/gtest.h>

#include <memory>

#include "kit/pixels/pixmap.h"
#include "kit/widgets/button.h"
#include "kit/widgets/kit_window.h"
#include "kit/widgets/window_skin.h"
#include "support/fake_host.h"
#include "support/kit_harness.h"
#include "support/picture_fakes.h"
#include "support/recording_events.h"

namespace velmarin::kit {
namespace {

// A window whose closing destroys the kit window and every control in it,
// as the window's destruction does in the program.
class ClosingWindow : public testing::Test {
 protected:
  ClosingWindow()
      : window_(std::make_unique<KitWindow>(host_, KitServices{nullptr, &painter_}, nullptr)),
        skin_def_(test::TestControlDef(1, {0, 0, 400, 300}, runtime::ControlKind::WindowEx)),
        button_def_(test::TestControlDef(2, {20, 60, 80, 24}, runtime::ControlKind::ButtonEx)) {
    window_->compositor().AttachSurface(surface_.view());
    skin_ = std::make_unique<WindowSkin>(*window_, Context(skin_def_));
    button_ = std::make_unique<Button>(*window_, Context(button_def_));
    button_->OnAllCreated();
    skin_->OnAllCreated();
    window_->OnShown();
    host_.on_close = [this] {
      window_->OnDestroyed();
      button_.reset();
      skin_.reset();
      window_.reset();
    };
  }
  runtime::ControlContext Context(const runtime::ControlDef& def) {
    return {test::kTestWindowId, &def, nullptr, nullptr, nullptr, &events_};
  }
  void Mouse(MouseAction action, int x, int y) { window_->OnMouse({action, x, y, 0, 0}); }

  test::FakeWindowHost host_;
  test::RecordingTextPainter painter_;
  test::RecordingEvents events_;
  Pixmap surface_{400, 300};
  std::unique_ptr<KitWindow> window_;
  runtime::ControlDef skin_def_, button_def_;
  std::unique_ptr<WindowSkin> skin_;
  std::unique_ptr<Button> button_;
};

// Under ASan a control or window touched after its destruction fails the test.
TEST_F(ClosingWindow, TheCloseButtonClosesOnlyOnceTheClickHasReturned) {
  const Rect close = skin_->ButtonRect(WindowSkin::CaptionButton::Close);
  const int x = close.x + close.w / 2, y = close.y + close.h / 2;
  Mouse(MouseAction::Move, x, y);
  Mouse(MouseAction::LeftDown, x, y);
  Mouse(MouseAction::LeftUp, x, y);
  EXPECT_EQ(host_.close_requests, 1);
  ASSERT_NE(window_, nullptr) << "nothing closes while the click is on the stack";

  host_.DeliverPostedCloses();
  EXPECT_EQ(window_, nullptr);
  EXPECT_EQ(skin_, nullptr);
  EXPECT_EQ(button_, nullptr);
}

}  // namespace
}  // namespace velmarin::kit
