// Loading system libraries on first use, from the system folder only.
#include "base/system_library_win.h"

#include <string>

namespace velmarin::runtime {

FARPROC SystemProcedure(const wchar_t* library, const char* name) {
  // Never the current or the program's folder: a library of that name
  // planted beside a picture file would run as the program.
  wchar_t folder[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  std::wstring path(folder, length);
  path += L'\\';
  path += library;
  // Loaded once and kept: a library's functions may leave hooks and objects
  // behind that outlive the call.
  HMODULE module = GetModuleHandleW(path.c_str());
  if (!module) module = LoadLibraryW(path.c_str());
  return module ? GetProcAddress(module, name) : nullptr;
}

}  // namespace velmarin::runtime
