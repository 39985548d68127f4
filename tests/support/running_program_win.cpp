// The program under test as its own process, and screenshots of its window.
#include "support/running_program_win.h"

#include <cstring>
#include <string>

#include "kit/gdi_win.h"

namespace velmarin::testing {

RunningProgram::RunningProgram() {
  char path[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string exe(path, n);
  exe = exe.substr(0, exe.find_last_of('\\') + 1) + VELMARIN_EXE_NAME;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  std::string command = "\"" + exe + "\"";
  if (!CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process_))
    return;
  for (int i = 0; i < 200 && !window_; ++i) {
    Sleep(50);
    EnumWindows(&FindOwnWindow, reinterpret_cast<LPARAM>(this));
  }
}

RunningProgram::~RunningProgram() {
  if (process_.hProcess) {
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process_.hProcess, 9);
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
  }
}

DWORD RunningProgram::ExitCode(DWORD wait_ms) const {
  WaitForSingleObject(process_.hProcess, wait_ms);
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

BOOL CALLBACK RunningProgram::FindOwnWindow(HWND hwnd, LPARAM self_param) {
  auto* self = reinterpret_cast<RunningProgram*>(self_param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid == self->process_.dwProcessId && IsWindowVisible(hwnd)) {
    self->window_ = hwnd;
    ++self->windows_seen_;
  }
  return TRUE;
}

ScreenShot::ScreenShot(HWND window) {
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
  const kit::gdi::Object<HBITMAP> bitmap(CreateDIBSection(screen.dc(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!memory || !bitmap) return;
  const kit::gdi::Selection selected(memory.get(), bitmap.get());
  BitBlt(memory.get(), 0, 0, width_, height_, screen.dc(), left_, top_, SRCCOPY);
  GdiFlush();
  memcpy(pixels_.data(), bits, pixels_.size() * 4);
}

ScreenRgb ScreenShot::at(int x, int y) const {
  const DWORD p = pixels_[static_cast<size_t>(y) * width_ + x];
  return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

bool ScreenShot::SameArea(const ScreenShot& other, RECT area) const {
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (pixels_[y * width_ + x] != other.pixels_[y * width_ + x]) return false;
  return true;
}

User::User(HWND window) {
  GetWindowRect(window, &rect_);
  SetForegroundWindow(window);
}

void User::Click(int x, int y, bool right) {
  MoveTo(x, y);
  Mouse((right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN) | MOUSEEVENTF_ABSOLUTE, x, y);
  Mouse((right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP) | MOUSEEVENTF_ABSOLUTE, x, y);
}

void User::Wheel(bool away) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = MOUSEEVENTF_WHEEL;
  input.mi.mouseData = static_cast<DWORD>(away ? WHEEL_DELTA : -WHEEL_DELTA);
  Send(input);
}

void User::Key(WORD virtual_key, WORD held) {
  if (held) KeyEvent(held, 0);
  KeyEvent(virtual_key, 0);
  KeyEvent(virtual_key, KEYEVENTF_KEYUP);
  if (held) KeyEvent(held, KEYEVENTF_KEYUP);
}

void User::Mouse(DWORD flags, int x, int y) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = ((rect_.left + x) * 65535 + GetSystemMetrics(SM_CXSCREEN) / 2) / (GetSystemMetrics(SM_CXSCREEN) - 1);
  input.mi.dy = ((rect_.top + y) * 65535 + GetSystemMetrics(SM_CYSCREEN) / 2) / (GetSystemMetrics(SM_CYSCREEN) - 1);
  input.mi.dwFlags = flags;
  Send(input);
}

void User::KeyEvent(WORD virtual_key, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtual_key;
  input.ki.dwFlags = flags;
  Send(input);
}

void User::Send(INPUT& input) {
  SendInput(1, &input, sizeof input);
  Sleep(60);  // the program takes each event before the next
}

bool WaitForChange(HWND window, const ScreenShot& before, RECT area, int ms) {
  for (int waited = 0; waited < ms; waited += 50) {
    if (!ScreenShot(window).SameArea(before, area)) return true;
    Sleep(50);
  }
  return false;
}

}  // namespace velmarin::testing
