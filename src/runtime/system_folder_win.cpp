// The system folders the program asks for: only the desktop.
#include <windows.h>
#include <shlobj.h>

#include <cwchar>

#include "base/code_page_win.h"
#include "base/system_library_win.h"
#include "runtime/form_runtime.h"

namespace velmarin::runtime {

// Any folder but the desktop gives the empty string. SHGetSpecialFolderPathW is looked up in
// shell32 at run time, and a missing function or a failed call also gives empty. A trailing
// backslash is added so a file name can follow directly.
std::wstring SystemFolderPathWide(int folder) {
  if (folder != kDesktopFolder) return {};
  const auto folder_path = SystemFunction<decltype(SHGetSpecialFolderPathW)>(L"shell32.dll", "SHGetSpecialFolderPathW");
  wchar_t path[MAX_PATH] = {};
  if (!folder_path || !folder_path(nullptr, path, CSIDL_DESKTOPDIRECTORY, FALSE)) return {};
  std::wstring result(path, wcsnlen(path, MAX_PATH));
  if (result.empty()) return {};
  if (result.back() != L'\\') result.push_back(L'\\');
  return result;
}

// A path that code page 936 cannot spell without loss gives the empty text rather than a path that
// names another folder.
Text SystemFolderPath(int folder) {
  bool lossy = false;
  const std::string path = Cp936FromWide(SystemFolderPathWide(folder), &lossy);
  if (lossy) return {};
  return Text(path);
}

}  // namespace velmarin::runtime
