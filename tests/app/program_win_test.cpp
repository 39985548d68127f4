// The program as a user meets it: started as its own process, looked at on
// the screen, and closed.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

#include "kit/gdi_win.h"

namespace velmarin {
namespace {

struct Rgb {
  int r, g, b;
};

// The program started from the test's own folder, closed (or killed) at the end.
class RunningProgram {
 public:
  RunningProgram() {
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string exe(path, n);
    exe = exe.substr(0, exe.find_last_of('\\') + 1) + VELMARIN_EXE_NAME;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    std::string command = "\"" + exe + "\"";
    if (!CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process_))
      return;
    for (int i = 0; i < 200 && !window_; ++i) {
      Sleep(50);
      EnumWindows(&FindOwnWindow, reinterpret_cast<LPARAM>(this));
    }
  }
  ~RunningProgram() {
    if (process_.hProcess) {
      if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process_.hProcess, 9);
      CloseHandle(process_.hProcess);
      CloseHandle(process_.hThread);
    }
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  HWND window() const { return window_; }
  DWORD id() const { return process_.dwProcessId; }
  int windows_seen() const { return windows_seen_; }

  // The exit code once the process has ended within the time, else STILL_ACTIVE.
  DWORD ExitCode(DWORD wait_ms) const {
    WaitForSingleObject(process_.hProcess, wait_ms);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
  }

 private:
  static BOOL CALLBACK FindOwnWindow(HWND hwnd, LPARAM self_param) {
    auto* self = reinterpret_cast<RunningProgram*>(self_param);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid == self->process_.dwProcessId && IsWindowVisible(hwnd)) {
      self->window_ = hwnd;
      ++self->windows_seen_;
    }
    return TRUE;
  }

  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
  int windows_seen_ = 0;
};

// The screen's pixels over the window, as the user sees them.
class ScreenShot {
 public:
  explicit ScreenShot(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    left_ = r.left;
    top_ = r.top;
    width_ = r.right - r.left;
    height_ = r.bottom - r.top;
    pixels_.resize(static_cast<size_t>(width_) * height_);
    const kit::gdi::WindowDc screen(nullptr);
    const kit::gdi::MemoryDc memory(CreateCompatibleDC(screen.dc()));
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width_, -height_, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const kit::gdi::Object<HBITMAP> bitmap(
        CreateDIBSection(screen.dc(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!memory || !bitmap) return;
    const kit::gdi::Selection selected(memory.get(), bitmap.get());
    BitBlt(memory.get(), 0, 0, width_, height_, screen.dc(), left_, top_, SRCCOPY);
    GdiFlush();
    memcpy(pixels_.data(), bits, pixels_.size() * 4);
  }
  Rgb at(int x, int y) const {
    const DWORD p = pixels_[static_cast<size_t>(y) * width_ + x];
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
  }
  bool SameArea(const ScreenShot& other, RECT area) const {
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x)
        if (pixels_[y * width_ + x] != other.pixels_[y * width_ + x]) return false;
    return true;
  }

 private:
  int left_, top_, width_, height_;
  std::vector<DWORD> pixels_;
};

// Keys as the user presses them, through the system's input: pressed in
// order, released in reverse.
void PressKeys(std::initializer_list<WORD> keys) {
  std::vector<INPUT> inputs;
  for (WORD key : keys) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    inputs.push_back(input);
  }
  for (size_t i = keys.size(); i-- > 0;) {
    INPUT release = inputs[i];
    release.ki.dwFlags = KEYEVENTF_KEYUP;
    inputs.push_back(release);
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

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

// Whether the process shows a popup menu (window class #32768).
bool MenuOpen(DWORD process) {
  std::pair<DWORD, bool> search{process, false};
  EnumWindows(&FindMenu, reinterpret_cast<LPARAM>(&search));
  return search.second;
}

// Polls `condition` until it holds, for at most `ms`.
template <typename Condition>
bool Within(DWORD ms, Condition condition) {
  const DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start > ms) return false;
    Sleep(20);
  }
  return true;
}

// Whether `area` of the window looks as in `before` at every look over `ms`.
bool StaysAsBefore(HWND window, const ScreenShot& before, RECT area, DWORD ms) {
  return !Within(ms, [&] { return !before.SameArea(ScreenShot(window), area); });
}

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

// The keys of the system's keyboard menu leave the skin as composed: the
// window has no caption for the system to draw into.
TEST(Program, MenuKeysLeaveTheSkinAsComposedAndAltF4Closes) {
  RunningProgram program;
  ASSERT_TRUE(program.window());
  SetForegroundWindow(program.window());
  Sleep(800);
  const ScreenShot before(program.window());
  const RECT still{0, 0, 560, 701};  // all but the animated logo

  PressKeys({VK_MENU});
  EXPECT_TRUE(StaysAsBefore(program.window(), before, still, 600)) << "after Alt";
  PressKeys({VK_F10});
  EXPECT_TRUE(StaysAsBefore(program.window(), before, still, 600)) << "after F10";

  PressKeys({VK_MENU, VK_SPACE});
  ASSERT_TRUE(Within(3000, [&] { return MenuOpen(program.id()); })) << "Alt+Space opens the system menu";
  PressKeys({VK_ESCAPE});
  ASSERT_TRUE(Within(3000, [&] { return !MenuOpen(program.id()); }));
  EXPECT_TRUE(Within(1000, [&] { return before.SameArea(ScreenShot(program.window()), still); }))
      << "the composed picture again once the menu has closed";
  EXPECT_TRUE(StaysAsBefore(program.window(), before, still, 600)) << "after Alt+Space and Escape";
  EXPECT_EQ(program.ExitCode(0), static_cast<DWORD>(STILL_ACTIVE));

  PressKeys({VK_MENU, VK_F4});
  EXPECT_EQ(program.ExitCode(5000), 0u);
}

}  // namespace
}  // namespace velmarin
