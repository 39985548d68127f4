// The open-file dialog of the CommonDlg control, through the system's wide
// dialog so that every file name can be picked, placed over its owner.
#include <windows.h>
#include <commdlg.h>

#include <string>
#include <vector>

#include "base/code_page_win.h"
#include "base/system_library_win.h"
#include "runtime/file_dialog.h"
#include "runtime/runtime_state_win.h"

namespace velmarin::runtime {
namespace {

static_assert(open_flag::kOverwritePrompt == OFN_OVERWRITEPROMPT && open_flag::kHideReadOnly == OFN_HIDEREADONLY &&
              open_flag::kNoChangeDir == OFN_NOCHANGEDIR && open_flag::kEnableHook == OFN_ENABLEHOOK &&
              open_flag::kPathMustExist == OFN_PATHMUSTEXIST && open_flag::kFileMustExist == OFN_FILEMUSTEXIST &&
              open_flag::kCreatePrompt == OFN_CREATEPROMPT && open_flag::kExplorer == OFN_EXPLORER &&
              open_flag::kEnableSizing == OFN_ENABLESIZING);

// Characters of the name buffer: the longest path the system takes, so that
// no file in a deep folder makes the dialog fail.
constexpr DWORD kNameChars = 32768;

kit::Rect RectOf(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

// Centres the dialog over its owner once it has its final size, inside the
// work area of the owner's monitor; nothing else of the dialog changes.
UINT_PTR CALLBACK PlaceDialog(HWND child, UINT message, WPARAM, LPARAM lparam) {
  if (message != WM_NOTIFY || reinterpret_cast<const NMHDR*>(lparam)->code != CDN_INITDONE) return 0;
  // The hook's window is the Explorer dialog's child; the dialog is its parent.
  HWND dialog = GetParent(child);
  HWND owner = dialog ? GetWindow(dialog, GW_OWNER) : nullptr;
  RECT dialog_rect, owner_rect;
  if (!owner || !GetWindowRect(dialog, &dialog_rect) || !GetWindowRect(owner, &owner_rect)) return 0;
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor)) return 0;
  const kit::Rect place = CentredOver(RectOf(dialog_rect), RectOf(owner_rect), RectOf(monitor.rcWork));
  SetWindowPos(dialog, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return 0;
}

// A text property as the wide dialog takes it; empty for an empty property.
std::wstring Wide(const Text& text) { return WideFromCp936(text.view()); }
const wchar_t* OrNull(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }

// Gives the keyboard focus back to the window that held it, when that still exists.
class FocusReturn {
 public:
  FocusReturn() : focus_(GetFocus()) {}
  ~FocusReturn() {
    if (focus_ && IsWindow(focus_)) SetFocus(focus_);
  }
  FocusReturn(const FocusReturn&) = delete;
  FocusReturn& operator=(const FocusReturn&) = delete;

 private:
  HWND focus_;
};

CommonDialog& DialogFor(ControlRef ref) {
  detail::ControlRecord& c = detail::ControlFor(ref);
  // Only the runtime's own kind creates a CommonDialog.
  if (!c.hwnd || !c.control || !c.kind || c.kind->kind != ControlKind::CommonDlg)
    detail::RaiseFatal(FatalError::ControlWindowMissing);
  return static_cast<CommonDialog&>(*c.control);
}

}  // namespace

int RunFileDialog(ControlRef ref) {
  CommonDialog& d = DialogFor(ref);
  if (d.kind() != 0) return 0;  // the only kind there is: an open-file dialog
  HWND control_window = detail::ControlFor(ref).hwnd;

  const std::string filter = FilterList(d.filter().view());
  // The list holds NULs; the conversion keeps them, it goes by length.
  const std::wstring wide_filter = WideFromCp936(filter);
  const std::wstring start_folder = Wide(d.start_folder());
  const std::wstring title = Wide(d.title());
  const std::wstring extension = Wide(d.default_extension());

  std::vector<wchar_t> name(kNameChars, L'\0');
  const std::wstring preset = d.confirmed_path().empty() ? Wide(d.file_name()) : d.confirmed_path();
  preset.copy(name.data(), kNameChars - 1);

  OPENFILENAMEW request{};
  request.lStructSize = OPENFILENAME_SIZE_VERSION_400W;
  // The program's window; the system dialog keeps it disabled while it is open.
  request.hwndOwner = GetAncestor(control_window, GA_ROOT);
  request.lpstrFilter = OrNull(wide_filter);
  request.nFilterIndex = static_cast<DWORD>(SelectedFilter(d));
  request.lpstrFile = name.data();
  request.nMaxFile = kNameChars;
  request.lpstrInitialDir = OrNull(start_folder);
  request.lpstrTitle = OrNull(title);
  request.Flags = OpenDialogFlags(d);
  request.lpstrDefExt = OrNull(extension);
  request.lpfnHook = &PlaceDialog;

  const auto open_file_name = SystemFunction<decltype(GetOpenFileNameW)>(L"comdlg32.dll", "GetOpenFileNameW");
  const auto dialog_error = SystemFunction<decltype(CommDlgExtendedError)>(L"comdlg32.dll", "CommDlgExtendedError");
  if (!open_file_name || !dialog_error) return -1;  // as a dialog that failed to open
  const FocusReturn focus;
  if (!open_file_name(&request)) return dialog_error() == 0 ? 0 : -1;
  std::wstring path(name.data());
  Text cp936_path(Cp936FromWide(path));  // before the path is handed on
  d.Confirm(std::move(cp936_path), std::move(path));
  return 1;
}

std::wstring FileDialogPath(ControlRef ref) {
  const CommonDialog& d = DialogFor(ref);
  return d.confirmed_path().empty() ? Wide(d.file_name()) : d.confirmed_path();
}

}  // namespace velmarin::runtime
