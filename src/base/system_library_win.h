// System functions looked up on first use, from libraries that the program
// does not import: loading the shell and the common dialogs with the program
// costs every start-up tens of milliseconds and megabytes (they bring the
// common controls, theming and the printing system with them), for calls that
// only a click on a button makes.
#pragma once

#include <windows.h>

namespace velmarin::runtime {

// The address of `name` in the system library `library` (a file name in the
// system folder), loaded on the first call and kept until the process ends;
// null when either cannot be found.
FARPROC SystemProcedure(const wchar_t* library, const char* name);

// The same, typed as `Function` (e.g. decltype(GetOpenFileNameW)).
template <typename Function>
Function* SystemFunction(const wchar_t* library, const char* name) {
  // Through the generic function pointer type, which converts to any other
  // without the compiler's warning about mismatched signatures.
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(SystemProcedure(library, name)));
}

}  // namespace velmarin::runtime
