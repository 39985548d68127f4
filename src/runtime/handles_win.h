// Owners of the runtime's window, icon and file handles.
#pragma once

#include "base/unique_handle_win.h"

namespace velmarin::runtime {

using OwnedWindow = UniqueHandle<HWND, DestroyWindowHandle>;
// release() gives up an icon that a window class still uses at exit.
using OwnedIcon = UniqueHandle<HICON, DestroyIconHandle>;
using OwnedFile = UniqueHandle<HANDLE, CloseKernelHandle>;

// CreateFile's result as an owner: its failure value is INVALID_HANDLE_VALUE, not null.
inline OwnedFile OwnFile(HANDLE file) { return OwnedFile(file == INVALID_HANDLE_VALUE ? nullptr : file); }

}  // namespace velmarin::runtime
