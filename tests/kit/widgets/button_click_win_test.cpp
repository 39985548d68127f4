// The whole road of a click under Windows: mouse messages on the window, the
// kit's routing and button, the runtime's event entry, the bound handler.
#include <windows.h>

#include <gtest/gtest.h>

#include "kit/platform/kinds_win.h"
#include "runtime/form_runtime.h"
#include "ui/embedded_assets.h"

namespace velmarin::kit {
namespace {

using namespace runtime;

constexpr std::uint32_t kWindowId = 0x52019999;
constexpr std::uint32_t kSkinId = 0x10, kFirstId = 0x11, kSecondId = 0x12;

// Plain counters the handlers bump; they sit at namespace scope and outlive each run, so the test
// zeroes them before it starts.
int first_clicks = 0;
int second_clicks = 0;
void OnFirst() { ++first_clicks; }
void OnSecond() { ++second_clicks; }

constexpr SkinPictureDef kButtonPictures[] = {
    {"button_normal.png", {10, 10, 10, 10}, {5, 5, 5, 5}},
    {"button_hover.png", {10, 10, 10, 10}, {5, 5, 5, 5}},
    {"button_pressed.png", {10, 10, 10, 10}, {5, 5, 5, 5}},
    {"button_disabled.png", {10, 10, 10, 10}, {5, 5, 5, 5}},
};
constexpr SkinDef kButtonSkin{kButtonPictures};
// Both buttons take this same settings list, so they share one caption and one skin.
constexpr PropertyInit kButtonSettings[] = {{8, "OK"}, {9, &kButtonSkin}};
constexpr Binding kFirstBinding[] = {{0, 0}};
// The two bindings differ only in their second value; the test expects the first button's click to
// reach OnFirst and never OnSecond.
constexpr Binding kSecondBinding[] = {{0, 1}};
constexpr Handler kHandlers[] = {OnFirst, OnSecond};

// In window pixels the first button spans x 20..139 and the second 200..319, both y 60..91, so the
// posted points (50, 70) and (60, 75) hit the first and (250, 70) the second; the skin control,
// 0..59 by 0..59, lies under none of them.
constexpr ControlDef kControls[] = {
    {"first", ControlKind::ButtonEx, kFirstId, 20, 60, 120, 32, 0, kFirstBinding, kButtonSettings},
    {"second", ControlKind::ButtonEx, kSecondId, 200, 60, 120, 32, 0, kSecondBinding, kButtonSettings},
    {"skin", ControlKind::WindowEx, kSkinId, 0, 0, 60, 60, 0, {}, {}},
};
constexpr WindowDef kWindows[] = {
    {kWindowId, {"", ControlKind::Window, kWindowControlId, 50, 50, 400, 200, kVisible, {}, {}}, kControls},
};

AssetBytes Assets(const char* name) {
  const ui::ByteView bytes = ui::EmbeddedAsset(name);
  return {bytes.data, bytes.size};
}

HWND main_window = nullptr;

// MAKELPARAM puts x in the low word and y in the high word; PostMessageW only queues, so nothing
// is handled until PumpWindowMessages runs.
void Post(UINT message, WPARAM keys, int x, int y) {
  PostMessageW(main_window, message, keys, MAKELPARAM(x, y));
}

int PressOnFirstReleaseOnSecondThenClickFirst() {
  NotifyRuntime(Notification::Initialise);
  OpenStartWindow(kWindowId);
  // The window handle must be known before any Post, which sends to main_window.
  main_window = static_cast<HWND>(QueryControlWindow({kWindowId, kWindowControlId}));
  // Pressed on the first, released over the second: no click anywhere.
  Post(WM_MOUSEMOVE, 0, 50, 70);
  Post(WM_LBUTTONDOWN, MK_LBUTTON, 50, 70);
  Post(WM_MOUSEMOVE, MK_LBUTTON, 250, 70);
  Post(WM_LBUTTONUP, 0, 250, 70);
  // Pressed and released on the first: one click.
  Post(WM_MOUSEMOVE, 0, 60, 75);
  Post(WM_LBUTTONDOWN, MK_LBUTTON, 60, 75);
  Post(WM_LBUTTONUP, 0, 60, 75);
  // The right button never clicks.
  Post(WM_RBUTTONDOWN, MK_RBUTTON, 60, 75);
  Post(WM_RBUTTONUP, 0, 60, 75);
  // Queued behind every mouse message, so the close is handled only after all the input has been.
  PostMessageW(main_window, WM_CLOSE, 0, 0);
  PumpWindowMessages();
  return 0;
}

TEST(ButtonClickRoad, OnlyAPressAndReleaseOnOneButtonRunsItsHandlerOnce) {
  first_clicks = second_clicks = 0;
  static const ProgramImage image{kWindows, kHandlers, KitKinds(), &Assets, nullptr, nullptr};
  EXPECT_EQ(RunProgram(image, PressOnFirstReleaseOnSecondThenClickFirst), 0);
  EXPECT_EQ(first_clicks, 1);
  EXPECT_EQ(second_clicks, 0);
}

}  // namespace
}  // namespace velmarin::kit
