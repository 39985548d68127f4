// Fatal runtime errors under Wine. Each ends its process, so the test starts
// this test program again as a child that meets one error, reads the box it
// shows, presses OK, and ends with the fatal exit code.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>

#include "runtime/heap.h"
#include "runtime/runtime_detail.h"
#include "runtime/test_program.h"

namespace velmarin::runtime::testing {

namespace {

const wchar_t kCaseVariable[] = L"VELMARIN_FATAL_CASE";
const wchar_t kReportVariable[] = L"VELMARIN_FATAL_REPORT";

std::wstring Variable(const wchar_t* name) {
  wchar_t value[MAX_PATH] = {};
  const DWORD n = GetEnvironmentVariableW(name, value, MAX_PATH);
  return n > 0 && n < MAX_PATH ? std::wstring(value, n) : std::wstring();
}

// The child's report: UTF-8 lines appended to the file the parent names.
void Report(const std::wstring& line) {
  const std::wstring path = Variable(kReportVariable);
  const int size = WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
  if (size > 1) WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, utf8.data(), size, nullptr, nullptr);
  if (FILE* f = _wfopen(path.c_str(), L"ab")) {
    std::fwrite(utf8.data(), 1, utf8.size(), f);
    std::fputc('\n', f);
    std::fclose(f);
  }
}

void OnEndCallback() { Report(L"end callback ran"); }

// The child's window, which must take no input while the box shows.
HWND loaded_window = nullptr;

// Windows and Wine number the box's icon differently: look for any icon static.
BOOL CALLBACK FindIcon(HWND child, LPARAM found) {
  if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON && SendMessageW(child, STM_GETICON, 0, 0))
    *reinterpret_cast<bool*>(found) = true;
  return TRUE;
}

// The box's text arrives a moment after it activates: read it from a timer.
void CALLBACK ReadBox(HWND box, UINT, UINT_PTR timer, DWORD) {
  KillTimer(box, timer);
  wchar_t caption[64] = {}, text[512] = {};
  GetWindowTextW(box, caption, 64);
  GetDlgItemTextW(box, 0xFFFF, text, 512);
  bool icon = false;
  EnumChildWindows(box, FindIcon, reinterpret_cast<LPARAM>(&icon));
  Report(std::wstring(L"caption ") + caption);
  Report(std::wstring(L"text ") + text);
  Report(icon ? L"icon" : L"no icon");
  if (!IsWindow(loaded_window))
    Report(L"no window");
  else
    Report(IsWindowEnabled(loaded_window) ? L"window takes input" : L"window takes no input");
  PostMessageW(box, WM_COMMAND, IDOK, 0);
}

LRESULT CALLBACK WatchForBox(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_ACTIVATE) {
    wchar_t name[16] = {};
    HWND hwnd = reinterpret_cast<HWND>(wparam);
    if (GetClassNameW(hwnd, name, 16) && std::wstring(name) == L"#32770") SetTimer(hwnd, 1, 150, ReadBox);
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

// The errors the child meets, by case number.
void MeetFatalError(int which) {
  switch (which) {
    case 0: GetControlProperty({kWindowId + 1, kWindowControlId}, 0); break;
    case 1: QueryControlWindow({kWindowId, 0x16019999}); break;
    case 2: HeapBlockAlloc(std::numeric_limits<std::size_t>::max() / 2); break;
  }
}

// The child's part: before any test, when the parent has named a case, meet
// that error. A fatal error never returns; should it, the child still ends.
class FatalErrorChild : public ::testing::Environment {
 public:
  void SetUp() override {
    const std::wstring which = Variable(kCaseVariable);
    if (which.empty()) return;
    if (!SetWindowsHookExW(WH_CBT, WatchForBox, nullptr, GetCurrentThreadId())) ExitProcess(2);
    detail::LoadProgram(TestProgram());
    detail::AddEndCallback(OnEndCallback);
    OpenStartWindow(kWindowId);
    loaded_window = static_cast<HWND>(QueryControlWindow({kWindowId, kWindowControlId}));
    MeetFatalError(std::stoi(which));
    Report(L"returned");
    ExitProcess(3);
  }
};
::testing::Environment* const child_environment = ::testing::AddGlobalTestEnvironment(new FatalErrorChild);

struct ChildResult {
  DWORD exit_code = 0;
  std::string report;
};

ChildResult RunChild(int which) {
  wchar_t exe[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, exe, MAX_PATH);
  wchar_t folder[MAX_PATH] = {}, report[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  GetTempFileNameW(folder, L"vfe", 0, report);

  SetEnvironmentVariableW(kCaseVariable, std::to_wstring(which).c_str());
  SetEnvironmentVariableW(kReportVariable, report);
  // The environment acts before the first test: any one test will do.
  std::wstring command = L"\"" + std::wstring(exe) + L"\" --gtest_filter=FatalError.*";
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  const BOOL started = CreateProcessW(exe, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                      &startup, &process);
  SetEnvironmentVariableW(kCaseVariable, nullptr);
  SetEnvironmentVariableW(kReportVariable, nullptr);

  ChildResult result;
  if (!started) {
    ADD_FAILURE() << "cannot start the child: " << GetLastError();
    return result;
  }
  if (WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0) {
    ADD_FAILURE() << "the child did not end; its box may still be open";
    TerminateProcess(process.hProcess, 1);
  }
  GetExitCodeProcess(process.hProcess, &result.exit_code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);

  if (FILE* f = _wfopen(report, L"rb")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) result.report.append(buffer, n);
    std::fclose(f);
  }
  DeleteFileW(report);
  return result;
}

TEST(FatalError, ShowsTheErrorBoxAndEndsWithCodeMinusOneWithoutEndCallbacks) {
  struct Case {
    int which;
    const char* message;
  };
  const std::string size = std::to_string(std::numeric_limits<std::size_t>::max() / 2);
  const std::string allocation = "分配 " + size + " 字节内存失败!";
  const Case cases[] = {
      {0, "未载入欲访问窗口组件所在的窗口"},
      {1, "指定窗口或窗口组件不存在或尚未载入"},
      {2, allocation.c_str()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.which);
    const ChildResult child = RunChild(c.which);
    EXPECT_EQ(child.exit_code, 0xFFFFFFFFu);
    // Code 0: no code line. Line breaks are CR LF.
    const std::string expected = std::string("caption 错误\ntext 运行时出错!\r\n\r\n错误信息：") + c.message +
                                 "\r\n\nicon\nwindow takes no input\n";
    EXPECT_EQ(child.report, expected);
  }
}

}  // namespace
}  // namespace velmarin::runtime::testing
