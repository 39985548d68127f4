// The window's system menu, opened by the kit for Alt+Space: the system's own
// keyboard menu draws its caption icon over the skin, and this window has no caption.
#pragma once

#include <windows.h>

namespace velmarin::kit {

// Opens the system menu below the start of the title and carries out the
// chosen command as the system's menu would; returns once the menu has closed.
void OpenSystemMenu(HWND window);

}  // namespace velmarin::kit
