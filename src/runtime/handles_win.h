// Owners of the runtime's window and icon handles.
#pragma once

#include "runtime/unique_handle_win.h"

namespace velmarin::runtime {

using OwnedWindow = UniqueHandle<HWND, DestroyWindowHandle>;
// release() gives up an icon that a window class still uses at exit.
using OwnedIcon = UniqueHandle<HICON, DestroyIconHandle>;

}  // namespace velmarin::runtime
