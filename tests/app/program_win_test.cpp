// The program as a user meets it: started as its own process, looked at on
// the screen, and closed.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "support/clipboard_fill_win.h"
#include "support/program_driver_win.h"

namespace velmarin {
namespace {

using test::Rgb;
using test::RunningProgram;
using test::ScreenShot;
using test::User;

bool Bluish(Rgb c) { return c.b > c.r + 40 && c.b > 150; }
bool White(Rgb c) { return c.r >= 245 && c.g >= 245 && c.b >= 245; }

// Polls until the screen over `area` differs from `before` (or the time is up).
bool WaitForChange(HWND window, const ScreenShot& before, RECT area, int ms = 3000) {
  for (int waited = 0; waited < ms; waited += 50) {
    if (!ScreenShot(window).SameArea(before, area)) return true;
    Sleep(50);
  }
  return false;
}

// Counts the near-white pixels of an area: the caption's glyphs on the panel's blue.
int WhitePixels(const ScreenShot& shot, RECT area) {
  int n = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) n += White(shot.at(x, y)) ? 1 : 0;
  return n;
}

// The thumb's grey where the scroll bar's track runs, from its top down: the
// first row of the track (y) that shows the thumb.
int ThumbTop(const ScreenShot& shot) {
  for (int y = 190; y < 396; ++y) {
    const Rgb c = shot.at(808, y);
    if (c.r < 225 && c.r > 120 && c.b > c.r - 10) return y;
  }
  return -1;
}

// Whether the process shows a popup menu (window class #32768).
BOOL CALLBACK FindMenu(HWND hwnd, LPARAM search) {
  auto* process_and_found = reinterpret_cast<std::pair<DWORD, bool>*>(search);
  DWORD pid = 0;
  char name[16] = {};
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid == process_and_found->first && IsWindowVisible(hwnd) && GetClassNameA(hwnd, name, sizeof name) &&
      std::strcmp(name, "#32768") == 0)
    process_and_found->second = true;
  return TRUE;
}
bool MenuOpen(DWORD process) {
  std::pair<DWORD, bool> search{process, false};
  EnumWindows(&FindMenu, reinterpret_cast<LPARAM>(&search));
  return search.second;
}

// Whether `area` of the window looks as in `before` at every look over `ms`.
bool StaysAsBefore(HWND window, const ScreenShot& before, RECT area, int ms = 600) {
  return !test::WaitFor([&] { return !before.SameArea(ScreenShot(window), area); }, ms);
}

// Clicks into the edit box and pastes the clipboard over its whole text.
void PasteOverTheEditText(User& user) {
  user.Click(600, 200);
  user.Key('A', VK_CONTROL);
  user.Key('V', VK_CONTROL);
}

constexpr RECT kEditBox{568, 176, 816, 408};
constexpr RECT kCaptionFirstLine{328, 80, 460, 110};
constexpr RECT kSlider{620, 56, 816, 88};

TEST(Program, MenuSelectAllThenCutEmptiesTheCaption) {
  RunningProgram program;
  ASSERT_TRUE(program.window());
  ASSERT_TRUE(test::WaitUntilShown(program));
  ASSERT_GT(WhitePixels(ScreenShot(program.window()), kCaptionFirstLine), 20) << "the caption shows its text";
  User user(program.window());
  const RECT menu_area{568, 176, 828, 420};
  for (const int item_y : {139, 18}) {  // select all (below the separator), then cut (the first item)
    const ScreenShot before(program.window());
    user.Click(600, 200, true);
    ASSERT_TRUE(WaitForChange(program.window(), before, menu_area)) << "the menu opened";
    user.Click(640, 200 + item_y);
  }
  EXPECT_TRUE(test::WaitFor([&] { return WhitePixels(ScreenShot(program.window()), kCaptionFirstLine) == 0; }))
      << "the caption is empty";
}

TEST(Program, APasteScrollsToTheCaretAndTheWheelScrollsBackButNotTheSlider) {
  std::string text;
  while (text.size() < 20 * 1024) text += "Quorvel line " + std::to_string(text.size()) + "\r\n";
  ASSERT_TRUE(test::PutTextOnClipboard(text));
  RunningProgram program;
  ASSERT_TRUE(program.window());
  ASSERT_TRUE(test::WaitUntilShown(program));
  User user(program.window());
  const ScreenShot before(program.window());
  PasteOverTheEditText(user);
  ASSERT_TRUE(WaitForChange(program.window(), before, kEditBox));
  const ScreenShot pasted = test::SettledScreen(program.window(), kEditBox);  // after the last key's repaint
  const int bottom = ThumbTop(pasted);
  EXPECT_GT(bottom, 350) << "the thumb stands at the end of the track";
  for (int i = 0; i < 5; ++i) user.Wheel(true);
  ASSERT_TRUE(WaitForChange(program.window(), pasted, kEditBox));
  const ScreenShot wheeled(program.window());
  const int after = ThumbTop(wheeled);
  EXPECT_GT(after, 0);
  EXPECT_LT(after, bottom) << "the wheel scrolled back up";
  EXPECT_TRUE(pasted.SameArea(wheeled, kSlider)) << "the slider stayed where it was";
}

// Not a pass mark: the time from a typed character to the screen, in a
// 120 KB text and in a 1 KB one, printed for the record.
TEST(Program, KeystrokeTimesInALongAndAShortText) {
  for (const std::size_t bytes : {std::size_t{1024}, std::size_t{120 * 1024}}) {
    std::string text;
    while (text.size() < bytes) text += "Quorvel \xD2\xBB\xD5\xC5\xCD\xBC words that wrap in the box\r\n";
    text.resize(bytes);
    ASSERT_TRUE(test::PutTextOnClipboard(text));
    RunningProgram program;
    ASSERT_TRUE(program.window());
    ASSERT_TRUE(test::WaitUntilShown(program));
    User user(program.window());
    PasteOverTheEditText(user);
    for (int i = 0; i < 20; ++i) user.Key(VK_UP);
    test::SettledScreen(program.window(), kEditBox);
    // The character, then the repaint tick that puts it on the screen.
    constexpr int kKeys = 20;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kKeys; ++i) {
      SendMessageW(program.window(), WM_CHAR, i % 2 == 0 ? 'x' : 0x08, 0);
      SendMessageW(program.window(), WM_TIMER, 1, 0);
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kKeys;
    std::printf("keystroke to screen in a %zu-byte text: %.2f ms\n", bytes, ms);
    RecordProperty(bytes == 1024 ? "keystroke_ms_1KB" : "keystroke_ms_120KB", std::to_string(ms));
  }
}

TEST(Program, OpensOnceCentredAt828x701) {
  RunningProgram program;
  ASSERT_TRUE(program.window());
  ASSERT_TRUE(test::WaitUntilShown(program));
  EXPECT_EQ(program.windows_seen(), 1);
  RECT r;
  GetWindowRect(program.window(), &r);
  EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - 828) / 2);
  EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYSCREEN) - 701) / 2);
  EXPECT_EQ(r.right - r.left, 828);
  EXPECT_EQ(r.bottom - r.top, 701);
  // The kit draws the whole window: no system frame or caption.
  RECT client;
  GetClientRect(program.window(), &client);
  EXPECT_EQ(client.right, 828);
  EXPECT_EQ(client.bottom, 701);
}

TEST(Program, ShowsTheSkinAndThePanel) {
  RunningProgram program;
  ASSERT_TRUE(program.window());
  ASSERT_TRUE(test::WaitUntilShown(program));
  const ScreenShot shot(program.window());
  EXPECT_TRUE(Bluish(shot.at(300, 20))) << "title band";
  EXPECT_TRUE(White(shot.at(700, 470))) << "body between the edit box and the logo";
  EXPECT_TRUE(Bluish(shot.at(300, 695))) << "bottom band";
  // The panel's background picture, flat and opaque, where nothing lies over it.
  const Rgb blue = shot.at(550, 300);
  EXPECT_EQ(blue.r, 97);
  EXPECT_EQ(blue.g, 142);
  EXPECT_EQ(blue.b, 255);
}

TEST(Program, AnimatesOnlyTheLogo) {
  RunningProgram program;
  ASSERT_TRUE(program.window());
  ASSERT_TRUE(test::WaitUntilShown(program));
  const ScreenShot before(program.window());
  EXPECT_TRUE(WaitForChange(program.window(), before, {565, 549, 819, 667})) << "the logo moved on";
  const ScreenShot after(program.window());
  EXPECT_TRUE(before.SameArea(after, {0, 0, 560, 701})) << "the rest stays as it was";
}

TEST(Program, CloseButtonEndsWithExitCodeZero) {
  RunningProgram program;
  ASSERT_TRUE(program.window());
  ASSERT_TRUE(test::WaitUntilShown(program));
  const LPARAM at = MAKELPARAM(802, 24);  // the close button, right of the minimise button
  PostMessageA(program.window(), WM_MOUSEMOVE, 0, at);
  PostMessageA(program.window(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageA(program.window(), WM_LBUTTONUP, 0, at);
  EXPECT_EQ(program.ExitCode(5000), 0u);
}

TEST(Program, MinimisedKeepsRunningAndComesBack) {
  RunningProgram program;
  ASSERT_TRUE(program.window());
  ASSERT_TRUE(test::WaitUntilShown(program));
  SendMessageA(program.window(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(test::WaitFor([&] { return IsIconic(program.window()) != FALSE; }));
  EXPECT_EQ(program.ExitCode(0), static_cast<DWORD>(STILL_ACTIVE));
  SendMessageA(program.window(), WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_TRUE(test::WaitFor([&] { return !IsIconic(program.window()); }));
  PostMessageA(program.window(), WM_CLOSE, 0, 0);
  EXPECT_EQ(program.ExitCode(5000), 0u);
}

// The keys of the system's keyboard menu leave the skin as composed: the
// window has no caption for the system to draw into.
TEST(Program, MenuKeysLeaveTheSkinAsComposedAndAltF4Closes) {
  RunningProgram program;
  ASSERT_TRUE(program.window());
  User user(program.window());
  ASSERT_TRUE(test::WaitUntilShown(program));
  const ScreenShot before(program.window());
  const RECT still{0, 0, 560, 701};  // all but the animated logo

  user.Key(VK_MENU);
  EXPECT_TRUE(StaysAsBefore(program.window(), before, still)) << "after Alt";
  user.Key(VK_F10);
  EXPECT_TRUE(StaysAsBefore(program.window(), before, still)) << "after F10";

  user.Key(VK_SPACE, VK_MENU);
  ASSERT_TRUE(test::WaitFor([&] { return MenuOpen(program.id()); })) << "Alt+Space opens the system menu";
  user.Key(VK_ESCAPE);
  ASSERT_TRUE(test::WaitFor([&] { return !MenuOpen(program.id()); }));
  EXPECT_TRUE(test::WaitFor([&] { return before.SameArea(ScreenShot(program.window()), still); }, 1000))
      << "the composed picture again once the menu has closed";
  EXPECT_TRUE(StaysAsBefore(program.window(), before, still)) << "after Alt+Space and Escape";
  EXPECT_EQ(program.ExitCode(0), static_cast<DWORD>(STILL_ACTIVE));

  user.Key(VK_F4, VK_MENU);
  EXPECT_EQ(program.ExitCode(5000), 0u);
}

}  // namespace
}  // namespace velmarin
