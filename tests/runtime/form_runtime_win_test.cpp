// The runtime under Wine: loading and showing the window, the event road,
// properties by number, minimise, close and the end routine.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/runtime_detail.h"
#include "runtime/start_position.h"
#include "runtime/test_program.h"

namespace velmarin::runtime::testing {

namespace {
HWND main_window = nullptr;
bool destroy_when_created = false;
int end_calls = 0;
int timer_ticks = 0;

HWND MainWindow() { return static_cast<HWND>(QueryControlWindow({kWindowId, kWindowControlId})); }
void OnEnd() { ++end_calls; }

void ObserveWindowEvent(const char* name) {
  HWND hwnd = MainWindow();
  const auto source = detail::CurrentEventSource();
  const bool from_window = source && source->window_id == kWindowId && source->control_id == kWindowControlId;
  Note(std::string(name) + (IsWindowVisible(hwnd) ? " visible" : " hidden") + (from_window ? "" : " ?source"));
  if (destroy_when_created && std::string(name) == "created") DestroyWindow(hwnd);
}

void Reset() {
  window_event_observer = ObserveWindowEvent;
  Log().clear();
  Fakes().clear();
  main_window = nullptr;
  end_calls = 0;
  timer_ticks = 0;
  idle_calls = 0;
}

// The loop must still run while the window is minimised; then a close request ends it.
void CALLBACK Step(HWND, UINT, UINT_PTR timer, DWORD) {
  ++timer_ticks;
  if (timer_ticks == 1) {
    ShowWindow(main_window, SW_MINIMIZE);
  } else if (timer_ticks == 2) {
    EXPECT_TRUE(IsIconic(main_window));
    KillTimer(nullptr, timer);
    PostMessageW(main_window, WM_CLOSE, 0, 0);
  }
}

void CheckLoadedWindow() {
  main_window = MainWindow();
  ASSERT_TRUE(IsWindow(main_window));
  EXPECT_TRUE(IsWindowVisible(main_window));

  RECT r;
  ASSERT_TRUE(GetWindowRect(main_window, &r));
  const ScreenPoint at = StartPosition(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), 828, 701);
  EXPECT_EQ(r.left, at.left);
  EXPECT_EQ(r.top, at.top);
  EXPECT_EQ(r.right - r.left, 828);
  EXPECT_EQ(r.bottom - r.top, 701);
  const LONG_PTR style = GetWindowLongPtrW(main_window, GWL_STYLE);
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME),
            WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
  EXPECT_EQ(GetWindowTextLengthW(main_window), 0);

  // Created from the last to the first, while events go nowhere (the fakes
  // raise theirs as they are made); created, moved, resized before the show.
  // The show itself moves, sizes and focuses the window, raising those
  // events again: only their hidden forms belong to the loading.
  std::vector<std::string> seen = Log();
  std::erase_if(seen, [](const std::string& l) { return l.ends_with(" visible"); });
  const std::vector<std::string> expected = {
      "create 2", "create 1", "all-created 2", "all-created 1",
      "created hidden", "moved hidden", "resized hidden", "shown 2", "shown 1"};
  EXPECT_EQ(seen, expected);

  // The first control of the definition on top, every control window hidden.
  HWND first = static_cast<HWND>(QueryControlWindow({kWindowId, kFirstId}));
  HWND second = static_cast<HWND>(QueryControlWindow({kWindowId, kSecondId}));
  HWND dialog = static_cast<HWND>(QueryControlWindow({kWindowId, kDialogId}));
  EXPECT_EQ(GetWindow(main_window, GW_CHILD), first);
  EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
  EXPECT_EQ(GetWindow(second, GW_HWNDNEXT), dialog);
  for (HWND control : {first, second, dialog}) {
    EXPECT_EQ(GetParent(control), main_window);
    EXPECT_FALSE(IsWindowVisible(control));
  }
}

void CheckEventsAfterLoading() {
  ASSERT_EQ(Fakes().size(), 2u);
  FakeControl& first = *Fakes()[1];  // created second
  FakeControl& second = *Fakes()[0];
  Log().clear();
  EXPECT_TRUE(first.Raise(0));
  EXPECT_FALSE(first.Raise(1));   // unbound
  EXPECT_FALSE(second.Raise(0));  // no bindings
  EXPECT_EQ(Log(), std::vector<std::string>{"clicked"});
  EXPECT_FALSE(detail::CurrentEventSource());
}

void CheckProperties() {
  const ControlRef first{kWindowId, kFirstId};
  const ControlRef window{kWindowId, kWindowControlId};
  const int place[] = {10, 20, 30, 40};
  for (int n = 0; n < 4; ++n) EXPECT_EQ(AsInt(GetControlProperty(first, n)), place[n]) << n;
  EXPECT_EQ(AsText(GetControlProperty(first, kTag)), "tagged");
  EXPECT_EQ(AsInt(GetControlProperty(first, kVisibleProperty)), 0);
  EXPECT_EQ(AsInt(GetControlProperty(first, kDisabledProperty)), 0);
  EXPECT_EQ(AsInt(GetControlProperty(window, kWidth)), 828);
  EXPECT_EQ(AsInt(GetControlProperty(window, kHeight)), 701);
  EXPECT_EQ(AsInt(GetControlProperty(window, kVisibleProperty)), 1);

  // The definition's values reached the control, converted, from number 8 on.
  EXPECT_EQ(AsInt(GetControlProperty(first, 8)), 42);
  EXPECT_EQ(AsText(GetControlProperty(first, 9)), "text");
  const PropertyValue picture = GetControlProperty(first, 10);
  ASSERT_TRUE(std::holds_alternative<ByteArray>(picture));
  EXPECT_EQ(std::get<ByteArray>(picture).size(), sizeof kPictureBytes);
  EXPECT_EQ(AsInt(GetControlProperty(first, 11)), 0x00FF0000);

  SetControlProperty(first, 8, -1, std::int32_t{7});
  EXPECT_EQ(AsInt(GetControlProperty(first, 8)), 7);

  Log().clear();
  SetControlProperty(first, kWidth, -1, std::int32_t{99});
  EXPECT_EQ(AsInt(GetControlProperty(first, kWidth)), 99);
  EXPECT_EQ(AsInt(GetControlProperty(first, kLeft)), 10);
  EXPECT_EQ(Log(), std::vector<std::string>{"place 1 99"});

  const ControlRef dialog{kWindowId, kDialogId};
  EXPECT_EQ(std::get<Text>(GetControlProperty(dialog, CommonDlgProperty::kFileName)).c_str(), nullptr);
  SetControlProperty(dialog, CommonDlgProperty::kFileName, -1, Text("C:\\a.png"));
  EXPECT_EQ(AsText(GetControlProperty(dialog, CommonDlgProperty::kFileName)), "C:\\a.png");
}

int StartAndRun() {
  NotifyRuntime(Notification::Initialise);
  detail::AddEndCallback(OnEnd);
  detail::AddEndCallback(OnEnd);  // listed once
  OpenStartWindow(kWindowId);
  CheckLoadedWindow();
  CheckEventsAfterLoading();
  CheckProperties();

  EXPECT_NE(SetTimer(nullptr, 0, 100, Step), 0u);
  PumpWindowMessages();
  EXPECT_FALSE(IsWindow(main_window));
  return 0;
}

TEST(FormRuntime, LoadsShowsRunsAndEndsTheWindow) {
  Reset();
  EXPECT_EQ(RunProgram(TestProgram(), StartAndRun), 0);
  EXPECT_EQ(timer_ticks, 2);  // minimised, the loop ran on until the close
  EXPECT_EQ(end_calls, 1);
  // A bound idle event runs once each time the queue runs dry; its handler
  // gives no result, so it asks for no more.
  EXPECT_GE(idle_calls, 2);
  // The controls went with their window.
  EXPECT_NE(std::find(Log().begin(), Log().end(), "destroyed 1"), Log().end());
  EXPECT_NE(std::find(Log().begin(), Log().end(), "destroyed 2"), Log().end());
}

int StartWithWindowDestroyedWhenCreated() {
  destroy_when_created = true;
  NotifyRuntime(Notification::Initialise);
  detail::AddEndCallback(OnEnd);
  OpenStartWindow(kWindowId);
  destroy_when_created = false;
  // The loading stopped after the created event, the controls went with
  // the window, and the loop finds no window.
  const auto created = std::find(Log().begin(), Log().end(), "created hidden");
  EXPECT_NE(created, Log().end());
  for (auto entry = created + (created != Log().end()); entry < Log().end(); ++entry)
    EXPECT_EQ(entry->rfind("destroyed", 0), 0u) << *entry;
  PumpWindowMessages();
  return 0;
}

TEST(FormRuntime, WindowDestroyedByItsCreatedHandlerEndsTheLoadingQuietly) {
  Reset();
  EXPECT_EQ(RunProgram(TestProgram(), StartWithWindowDestroyedWhenCreated), 0);
  EXPECT_EQ(end_calls, 1);
}

}  // namespace
}  // namespace velmarin::runtime::testing
