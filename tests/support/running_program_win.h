// The program as a user meets it: started as its own process, looked at on
// the screen, and driven through the system's input (the mouse as the user
// moves it) and through the controls of the dialogs it opens.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace velmarin::test {

struct Rgb {
  int r, g, b;
};

// The program started from the test's own folder, closed (or killed) at the end.
class RunningProgram {
 public:
  RunningProgram();
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  HWND window() const { return window_; }
  DWORD id() const { return process_.dwProcessId; }
  int windows_seen() const { return windows_seen_; }

  // The exit code once the process has ended within the time, else STILL_ACTIVE.
  DWORD ExitCode(DWORD wait_ms) const;

  // A screen point from a point of the window.
  POINT OnScreen(int x, int y) const;

 private:
  static BOOL CALLBACK FindOwnWindow(HWND hwnd, LPARAM self_param);

  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
  int windows_seen_ = 0;
};

// The screen's pixels over a window (or any screen rectangle), as the user sees them.
class ScreenShot {
 public:
  explicit ScreenShot(HWND window);
  explicit ScreenShot(RECT area);
  // At a point of the rectangle taken, its top-left corner 0, 0.
  Rgb at(int x, int y) const;
  bool SameArea(const ScreenShot& other, RECT area) const;

 private:
  int left_, top_, width_, height_;
  std::vector<DWORD> pixels_;
};

// A left click at a screen point through the system's input: the pointer
// moves there, the button goes down and up.
void ClickAt(POINT screen);
// The pointer moved to a screen point and the left button pressed or released there.
void LeftButtonAt(POINT screen, bool down);

// The first visible top-level window of the process whose class is
// `class_name` (and caption `caption`, when given), waited for up to `wait_ms`.
HWND WaitForWindow(DWORD process, const wchar_t* class_name, const wchar_t* caption, int wait_ms);
// Whether the window is gone (destroyed or hidden) within `wait_ms`.
bool WaitUntilGone(HWND window, int wait_ms);

// A control's text, read from another process.
std::wstring TextOf(HWND control);

// Polls every 20 ms until `done()` holds or `wait_ms` has passed; gives the last answer.
template <typename Done>
bool PollUntil(Done done, int wait_ms) {
  for (int waited = 0;; waited += 20) {
    if (done()) return true;
    if (waited >= wait_ms) return false;
    Sleep(20);
  }
}

}  // namespace velmarin::test
