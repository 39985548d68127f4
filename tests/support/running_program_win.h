// The program as its own process under test, and the screen over its window.
#pragma once

#include <windows.h>

#include <vector>

namespace velmarin::testing {

struct ScreenRgb {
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
  int windows_seen() const { return windows_seen_; }
  DWORD process_id() const { return process_.dwProcessId; }

  // The exit code once the process has ended within the time, else STILL_ACTIVE.
  DWORD ExitCode(DWORD wait_ms) const;

 private:
  static BOOL CALLBACK FindOwnWindow(HWND hwnd, LPARAM self_param);

  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
  int windows_seen_ = 0;
};

// The screen's pixels over the window, as the user sees them.
class ScreenShot {
 public:
  explicit ScreenShot(HWND window);
  ScreenRgb at(int x, int y) const;
  bool SameArea(const ScreenShot& other, RECT area) const;

 private:
  int left_, top_, width_, height_;
  std::vector<DWORD> pixels_;
};

// Input as the user gives it, through the system's input queue, at points
// of the window (window coordinates).
class User {
 public:
  explicit User(HWND window);
  void MoveTo(int x, int y) { Mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, x, y); }
  void Click(int x, int y, bool right = false);
  // One notch; away from the user is up.
  void Wheel(bool away);
  void Key(WORD virtual_key, WORD held = 0);

 private:
  void Mouse(DWORD flags, int x, int y);
  void KeyEvent(WORD virtual_key, DWORD flags);
  void Send(INPUT& input);

  RECT rect_{};
};

// Polls until the screen over `area` differs from `before` (or the time is up).
bool WaitForChange(HWND window, const ScreenShot& before, RECT area, int ms = 3000);

}  // namespace velmarin::testing
