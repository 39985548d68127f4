// The program as a user meets it: started as its own process, looked at on
// the screen, and closed.
#include <windows.h>

#include <gtest/gtest.h>

#include "support/running_program_win.h"

namespace velmarin {
namespace {

using test::Rgb;
using test::RunningProgram;
using test::ScreenShot;

bool Bluish(Rgb c) { return c.b > c.r + 40 && c.b > 150; }
bool White(Rgb c) { return c.r >= 245 && c.g >= 245 && c.b >= 245; }

TEST(Program, OpensOnceCentredAt828x701) {
  RunningProgram program;
  ASSERT_TRUE(program.window());
  Sleep(300);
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
  Sleep(800);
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
  Sleep(800);
  const ScreenShot before(program.window());
  Sleep(100);
  const ScreenShot after(program.window());
  EXPECT_FALSE(before.SameArea(after, {565, 549, 819, 667})) << "the logo moved on";
  EXPECT_TRUE(before.SameArea(after, {0, 0, 560, 701})) << "the rest stays as it was";
}

TEST(Program, CloseButtonEndsWithExitCodeZero) {
  RunningProgram program;
  ASSERT_TRUE(program.window());
  Sleep(300);
  const LPARAM at = MAKELPARAM(802, 24);  // the close button, right of the minimise button
  PostMessageA(program.window(), WM_MOUSEMOVE, 0, at);
  PostMessageA(program.window(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageA(program.window(), WM_LBUTTONUP, 0, at);
  EXPECT_EQ(program.ExitCode(5000), 0u);
}

TEST(Program, MinimisedKeepsRunningAndComesBack) {
  RunningProgram program;
  ASSERT_TRUE(program.window());
  Sleep(300);
  SendMessageA(program.window(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  Sleep(300);
  EXPECT_TRUE(IsIconic(program.window()));
  EXPECT_EQ(program.ExitCode(0), static_cast<DWORD>(STILL_ACTIVE));
  SendMessageA(program.window(), WM_SYSCOMMAND, SC_RESTORE, 0);
  Sleep(300);
  EXPECT_FALSE(IsIconic(program.window()));
  PostMessageA(program.window(), WM_CLOSE, 0, 0);
  EXPECT_EQ(program.ExitCode(5000), 0u);
}

}  // namespace
}  // namespace velmarin
