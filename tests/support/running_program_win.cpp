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

void ClickInWindow(HWND window, int x, int y) {
  RECT r;
  GetWindowRect(window, &r);
  const int sx = GetSystemMetrics(SM_CXSCREEN), sy = GetSystemMetrics(SM_CYSCREEN);
  for (const DWORD button : {DWORD{0}, DWORD{MOUSEEVENTF_LEFTDOWN}, DWORD{MOUSEEVENTF_LEFTUP}}) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(r.left + x, 65535, sx - 1);
    input.mi.dy = MulDiv(r.top + y, 65535, sy - 1);
    input.mi.dwFlags = button | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
  }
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

}  // namespace velmarin::testing
