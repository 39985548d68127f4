// The real program as a user drives it: started as its own process, clicked
// through the input system, its screen pixels read, its message boxes read
// and closed.
#pragma once

#include <windows.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "base/gdi_win.h"

namespace velmarin::test {

// Polls `done` every 20 ms for up to `ms`; true once it holds.
template <typename Condition>
bool WaitFor(Condition done, int ms = 5000) {
  for (int waited = 0; waited <= ms; waited += 20) {
    if (done()) return true;
    Sleep(20);
  }
  return false;
}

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

  // Whether the program has started and waits for input with none pending.
  bool WaitUntilIdle(DWORD wait_ms = 10000) const {
    return process_.hProcess && WaitForInputIdle(process_.hProcess, wait_ms) == 0;
  }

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

// Input as the user gives it, through the system's input queue.
class User {
 public:
  explicit User(HWND window) : window_(window) {
    GetWindowRect(window, &rect_);
    SetForegroundWindow(window);
  }
  void MoveTo(int x, int y) { Mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, x, y); }
  void Click(int x, int y, bool right = false) {
    MoveTo(x, y);
    Mouse((right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN) | MOUSEEVENTF_ABSOLUTE, x, y);
    Mouse((right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP) | MOUSEEVENTF_ABSOLUTE, x, y);
  }
  // The left button alone, for a test that times what follows its release.
  void LeftDown(int x, int y) { Mouse(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, x, y); }
  void LeftUp(int x, int y) { Mouse(MOUSEEVENTF_LEFTUP | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, x, y); }
  // One notch; away from the user is up.
  void Wheel(bool away) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    input.mi.mouseData = static_cast<DWORD>(away ? WHEEL_DELTA : -WHEEL_DELTA);
    Send(input);
  }
  void Key(WORD virtual_key, WORD held = 0) {
    if (held) KeyEvent(held, 0);
    KeyEvent(virtual_key, 0);
    KeyEvent(virtual_key, KEYEVENTF_KEYUP);
    if (held) KeyEvent(held, KEYEVENTF_KEYUP);
  }

 private:
  void Mouse(DWORD flags, int x, int y) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = ((rect_.left + x) * 65535 + GetSystemMetrics(SM_CXSCREEN) / 2) / (GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = ((rect_.top + y) * 65535 + GetSystemMetrics(SM_CYSCREEN) / 2) / (GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = flags;
    Send(input);
  }
  void KeyEvent(WORD virtual_key, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtual_key;
    input.ki.dwFlags = flags;
    Send(input);
  }
  void Send(INPUT& input) {
    SendInput(1, &input, sizeof input);
    Sleep(60);  // the program takes each event before the next
  }

  HWND window_;
  RECT rect_{};
};

// A message box of the program: caption and text as it showed them.
struct Notice {
  HWND box = nullptr;
  std::wstring caption;
  std::wstring text;
};

namespace detail {
struct BoxSearch {
  DWORD process;
  HWND box = nullptr;
};
inline BOOL CALLBACK FindBox(HWND hwnd, LPARAM search_param) {
  auto* search = reinterpret_cast<BoxSearch*>(search_param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  wchar_t name[16] = {};
  if (pid == search->process && IsWindowVisible(hwnd) && GetClassNameW(hwnd, name, 16) &&
      std::wstring(name) == L"#32770") {
    search->box = hwnd;
    return FALSE;
  }
  return TRUE;
}
}  // namespace detail

// Waits for the program's message box and reads it once its text is filled
// in; no box within the time gives a Notice without one.
inline Notice WaitForNotice(const RunningProgram& program, int wait_ms = 10000) {
  detail::BoxSearch search{program.id()};
  wchar_t text[1024] = {};
  const bool shown = WaitFor(
      [&] {
        search.box = nullptr;
        EnumWindows(&detail::FindBox, reinterpret_cast<LPARAM>(&search));
        return search.box && GetDlgItemTextW(search.box, 0xFFFF, text, 1024) > 0;
      },
      wait_ms);
  if (!shown) return {};
  wchar_t caption[128] = {};
  GetWindowTextW(search.box, caption, 128);
  return {search.box, caption, text};
}

// Presses the box's OK button and waits for it to go.
inline void CloseNotice(const Notice& notice) {
  if (!notice.box) return;
  PostMessageW(notice.box, WM_COMMAND, IDOK, 0);
  WaitFor([&] { return !IsWindow(notice.box) || !IsWindowVisible(notice.box); });
}

inline Notice ReadAndCloseNotice(const RunningProgram& program) {
  Notice notice = WaitForNotice(program);
  CloseNotice(notice);
  return notice;
}

struct Rgb {
  int r, g, b;
};

// The screen's pixels over a window, as the user sees them.
class ScreenShot {
 public:
  explicit ScreenShot(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    Take(r);
  }
  explicit ScreenShot(const RECT& area) { Take(area); }

  int width() const { return width_; }
  int height() const { return height_; }
  DWORD pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x] & 0xFFFFFF; }
  Rgb at(int x, int y) const {
    const DWORD p = pixel(x, y);
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
  }
  bool SameArea(const ScreenShot& other, RECT area) const {
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x)
        if (pixel(x, y) != other.pixel(x, y)) return false;
    return true;
  }

 private:
  void Take(const RECT& r) {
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
    std::memcpy(pixels_.data(), bits, pixels_.size() * 4);
  }

  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  std::vector<DWORD> pixels_;
};

// The screen over `area` once it stopped changing: alike at four looks in a
// row over 60 ms and more (or the last look when the time is up).
inline ScreenShot SettledScreen(HWND window, RECT area, int ms = 5000) {
  ScreenShot last(window);
  int alike = 0;
  WaitFor(
      [&] {
        ScreenShot next(window);
        alike = next.SameArea(last, area) ? alike + 1 : 0;
        last = std::move(next);
        return alike >= 3;
      },
      ms);
  return last;
}

// The program started, idle and drawn: all but its animated logo has stopped changing.
inline bool WaitUntilShown(const RunningProgram& program) {
  if (!program.window() || !program.WaitUntilIdle()) return false;
  SettledScreen(program.window(), {0, 0, 560, 701});
  return true;
}

}  // namespace velmarin::test
