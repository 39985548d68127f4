// Starting the program, looking at the screen and driving it as a user.
#include "support/running_program_win.h"

#include <cstring>

#include "kit/gdi_win.h"

namespace velmarin::test {

RunningProgram::RunningProgram() {
  char path[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string exe(path, n);
  // GetModuleFileNameA returns the length it copied, so exe is the test binary's path; keeping it
  // up to and including the last backslash and appending VELMARIN_EXE_NAME names the program in
  // the same folder.
  exe = exe.substr(0, exe.find_last_of('\\') + 1) + VELMARIN_EXE_NAME;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  // The path is quoted so a folder with spaces stays one argument, and a mutable string is passed
  // because CreateProcessA may write into its command-line buffer.
  std::string command = "\"" + exe + "\"";
  // On failure process_ stays zeroed, so window_ stays null and the destructor skips the handles.
  if (!CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process_))
    return;
  // Up to 200 polls of 50 ms, about ten seconds; FindOwnWindow sets window_, which ends the loop
  // after the first pass that sees a visible window of the child.
  for (int i = 0; i < 200 && !window_; ++i) {
    Sleep(50);
    EnumWindows(&FindOwnWindow, reinterpret_cast<LPARAM>(this));
  }
}

RunningProgram::~RunningProgram() {
  if (process_.hProcess) {
    // A process still running at zero wait is killed with exit code 9 before its handles are
    // closed, so the program never outlives the test.
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process_.hProcess, 9);
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
  }
}

// The wait's result is ignored: GetExitCodeProcess reports STILL_ACTIVE for a process that has not
// ended, and code starts as STILL_ACTIVE in case the call fails.
DWORD RunningProgram::ExitCode(DWORD wait_ms) const {
  WaitForSingleObject(process_.hProcess, wait_ms);
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

// The point counts from the outer window rectangle, frame and title bar included: a window at 100,
// 200 maps 10, 20 to 110, 220.
POINT RunningProgram::OnScreen(int x, int y) const {
  RECT r{};
  GetWindowRect(window_, &r);
  return {r.left + x, r.top + y};
}

// Returns TRUE for every window so enumeration goes on; with several visible windows, window_ ends
// as the last one enumerated and windows_seen_ counts all of them in that pass.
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

namespace {

RECT WindowArea(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

}  // namespace

ScreenShot::ScreenShot(HWND window) : ScreenShot(WindowArea(window)) {}

// The DIB section is 32 bits and top-down (negative height), so row y starts at y * width_ and the
// pixels copy out with one memcpy of width_ * height_ * 4 bytes.
ScreenShot::ScreenShot(RECT area)
    : left_(area.left), top_(area.top), width_(area.right - area.left), height_(area.bottom - area.top) {
  pixels_.resize(static_cast<size_t>(width_) * height_);
  const kit::gdi::WindowDc screen(nullptr);
  const kit::gdi::MemoryDc memory(CreateCompatibleDC(screen.dc()));
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width_, -height_, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const kit::gdi::Object<HBITMAP> bitmap(CreateDIBSection(screen.dc(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  // If the DC or the bitmap could not be made, pixels_ stays all zero and at() reads black.
  if (!memory || !bitmap) return;
  const kit::gdi::Selection selected(memory.get(), bitmap.get());
  // Copying from the screen DC at the area's screen position captures whatever is on top there;
  // GdiFlush makes sure the copy has reached bits before they are read.
  BitBlt(memory.get(), 0, 0, width_, height_, screen.dc(), left_, top_, SRCCOPY);
  GdiFlush();
  memcpy(pixels_.data(), bits, pixels_.size() * 4);
}

Rgb ScreenShot::at(int x, int y) const {
  // Blue is in the low byte, then green, then red: 0x00FF8000 gives 255, 128, 0.
  const DWORD p = pixels_[static_cast<size_t>(y) * width_ + x];
  return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

// Both shots are indexed with this shot's width, so they need the same size; the area excludes its
// right and bottom edges.
bool ScreenShot::SameArea(const ScreenShot& other, RECT area) const {
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (pixels_[y * width_ + x] != other.pixels_[y * width_ + x]) return false;
  return true;
}

namespace {

INPUT MouseAt(POINT screen, DWORD flags) {
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  INPUT input{};
  input.type = INPUT_MOUSE;
  // Absolute coordinates run from 0 to 65535 over the primary screen.
  input.mi.dx = static_cast<LONG>((screen.x * 65535LL + width / 2) / (width - 1));
  input.mi.dy = static_cast<LONG>((screen.y * 65535LL + height / 2) / (height - 1));
  // MOVE with ABSOLUTE puts the pointer at the point in the same input as any button flag.
  input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  return input;
}

}  // namespace

void LeftButtonAt(POINT screen, bool down) {
  INPUT input = MouseAt(screen, down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP);
  SendInput(1, &input, sizeof input);
}

void ClickAt(POINT screen) {
  INPUT move = MouseAt(screen, 0);
  SendInput(1, &move, sizeof move);
  // As a hand would: the program sees each step on its own.
  Sleep(30);
  LeftButtonAt(screen, true);
  Sleep(30);
  LeftButtonAt(screen, false);
  Sleep(30);
}

namespace {

// Carries the criteria into MatchWindow through its LPARAM and brings the match back in found.
struct WindowSearch {
  DWORD process;
  const wchar_t* class_name;
  const wchar_t* caption;
  HWND found = nullptr;
};

BOOL CALLBACK MatchWindow(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<WindowSearch*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid != search->process || !IsWindowVisible(hwnd)) return TRUE;
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  if (wcscmp(name, search->class_name) != 0) return TRUE;
  // A null caption matches any text; otherwise the window's text is read with TextOf and must be
  // equal.
  if (search->caption && TextOf(hwnd) != search->caption) return TRUE;
  search->found = hwnd;
  // FALSE stops EnumWindows at the first match.
  return FALSE;
}

}  // namespace

// The whole enumeration repeats every 20 ms; found stays null when nothing matches within wait_ms.
HWND WaitForWindow(DWORD process, const wchar_t* class_name, const wchar_t* caption, int wait_ms) {
  WindowSearch search{process, class_name, caption};
  PollUntil([&] {
    EnumWindows(&MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found != nullptr;
  }, wait_ms);
  return search.found;
}

bool WaitUntilGone(HWND window, int wait_ms) {
  // A hidden window counts as gone, as does a destroyed one.
  return PollUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); }, wait_ms);
}

// Texts are cut at 1023 characters; with SMTO_ABORTIFHUNG the call gives up on a hung window or
// after 2 seconds and the text comes back empty.
std::wstring TextOf(HWND control) {
  wchar_t text[1024] = {};
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(control, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000,
                           &length))
    return {};
  return std::wstring(text, length);
}

}  // namespace velmarin::test
