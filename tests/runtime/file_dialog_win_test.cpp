// The CommonDlg control's open-file dialog under Wine, run from a handler's
// place in a test program: what it shows from the control's settings, and
// what a confirmation and a cancel leave in its file name.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "runtime/runtime_detail.h"
#include "runtime/test_program.h"
#include "support/temp_folder_win.h"

namespace velmarin::runtime::testing {
namespace {

const ControlRef kDialog{kWindowId, kDialogId};

// What the watcher saw of the open dialog before it closed it.
struct Seen {
  std::wstring title;
  int filter_count = -1;
  int filter_selected = -1;
  bool owner_enabled = true;
};

// Finds the dialog of the test's own thread, looks at it, then types `name`
// and presses Open, or presses Cancel when `name` is empty.
class Watcher {
 public:
  Watcher(DWORD ui_thread, std::wstring name) : thread_([this, ui_thread, name] { Run(ui_thread, name); }) {}
  ~Watcher() {
    if (thread_.joinable()) thread_.join();
  }
  Watcher(const Watcher&) = delete;
  Watcher& operator=(const Watcher&) = delete;
  // What it saw, once it is done.
  const Seen& Finish() {
    thread_.join();
    return seen_;
  }

 private:
  static BOOL CALLBACK Find(HWND hwnd, LPARAM found) {
    wchar_t name[16] = {};
    GetClassNameW(hwnd, name, 16);
    if (IsWindowVisible(hwnd) && std::wstring(name) == L"#32770") *reinterpret_cast<HWND*>(found) = hwnd;
    return TRUE;
  }

  void Run(DWORD ui_thread, const std::wstring& name) {
    HWND dialog = nullptr;
    for (int i = 0; i < 400 && !dialog; ++i) {
      Sleep(20);
      EnumThreadWindows(ui_thread, &Find, reinterpret_cast<LPARAM>(&dialog));
    }
    if (!dialog) return;  // the test then fails on what it did not see; RunFileDialog never returns
    Sleep(200);           // the dialog fills its controls after it shows
    wchar_t title[64] = {};
    GetWindowTextW(dialog, title, 64);
    seen_.title = title;
    HWND filter = GetDlgItem(dialog, 0x470);
    seen_.filter_count = static_cast<int>(SendMessageW(filter, CB_GETCOUNT, 0, 0));
    seen_.filter_selected = static_cast<int>(SendMessageW(filter, CB_GETCURSEL, 0, 0));
    seen_.owner_enabled = IsWindowEnabled(GetWindow(dialog, GW_OWNER)) != FALSE;
    if (name.empty()) {
      PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
      return;
    }
    HWND box = GetDlgItem(dialog, 0x47C) ? GetDlgItem(dialog, 0x47C) : GetDlgItem(dialog, 0x480);
    wchar_t typed[MAX_PATH] = {};
    for (int i = 0; i < 50 && name != typed; ++i) {
      SetWindowTextW(box, name.c_str());
      Sleep(20);
      GetWindowTextW(box, typed, MAX_PATH);
    }
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  }

  Seen seen_;
  std::thread thread_;
};

std::wstring file_path;

int StartAndRunDialogs() {
  detail::LoadProgram(TestProgram());
  OpenStartWindow(kWindowId);

  // Settings the program itself leaves alone: a title, two pairs, the second selected.
  SetControlProperty(kDialog, CommonDlgProperty::kTitle, -1, Text("\xD1\xA1\xD4\xF1"));  // 选择
  SetControlProperty(kDialog, CommonDlgProperty::kFilter, -1, Text("Text|*.txt|Pictures|*.png;*.bin|"));
  SetControlProperty(kDialog, CommonDlgProperty::kFilterIndex, -1, std::int32_t{1});
  SetControlProperty(kDialog, CommonDlgProperty::kFileName, -1, Text("C:\\before.txt"));
  {
    Watcher watcher(GetCurrentThreadId(), L"");
    EXPECT_EQ(RunFileDialog(kDialog), 0);
    const Seen& seen = watcher.Finish();
    EXPECT_EQ(seen.title, L"选择");
    EXPECT_EQ(seen.filter_count, 2);
    EXPECT_EQ(seen.filter_selected, 1);
    EXPECT_FALSE(seen.owner_enabled);
  }
  EXPECT_EQ(AsText(GetControlProperty(kDialog, CommonDlgProperty::kFileName)), "C:\\before.txt");  // a cancel leaves it
  EXPECT_EQ(FileDialogPath(kDialog), L"C:\\before.txt");

  {
    Watcher watcher(GetCurrentThreadId(), file_path);
    EXPECT_EQ(RunFileDialog(kDialog), 1);
  }
  // The full path in every character; the file name as code page 936 spells it.
  EXPECT_EQ(FileDialogPath(kDialog), file_path);
  const std::string_view cp936 = AsText(GetControlProperty(kDialog, CommonDlgProperty::kFileName));
  EXPECT_TRUE(cp936.ends_with("\\?.bin")) << cp936;
  EXPECT_NE(cp936.find("velmarin-dialog"), std::string_view::npos) << cp936;

  // The program's own write of the file name takes over from the confirmed path.
  SetControlProperty(kDialog, CommonDlgProperty::kFileName, -1, Text("C:\\\xCD\xBC.png"));  // C:\图.png
  EXPECT_EQ(FileDialogPath(kDialog), L"C:\\\u56FE.png");

  // No other kind of dialog exists: nothing shows.
  SetControlProperty(kDialog, CommonDlgProperty::kKind, -1, std::int32_t{1});
  EXPECT_EQ(RunFileDialog(kDialog), 0);

  DestroyWindow(static_cast<HWND>(QueryControlWindow({kWindowId, kWindowControlId})));
  PumpWindowMessages();
  return 0;
}

TEST(FileDialogRun, ShowsTheSettingsAndKeepsTheConfirmedPath) {
  test::TempFolder folder(L"velmarin-dialog-");
  file_path = folder.Write(L"\uD55C.bin", nullptr, 0);  // Hangul: no code page 936 form
  EXPECT_EQ(RunProgram(TestProgram(), StartAndRunDialogs), 0);
}

}  // namespace
}  // namespace velmarin::runtime::testing
