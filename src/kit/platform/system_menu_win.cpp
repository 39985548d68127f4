// The system menu as a plain popup of the window, its items enabled as the system would.
#include "kit/platform/system_menu_win.h"

namespace velmarin::kit {
namespace {

// Where the menu opens, in window pixels: under the title's start, inside the title band.
constexpr POINT kMenuAt{10, 31};

void Enable(HMENU menu, UINT command, bool enabled) {
  EnableMenuItem(menu, command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

}  // namespace

void OpenSystemMenu(HWND window) {
  HMENU menu = GetSystemMenu(window, FALSE);
  if (!menu) return;
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  const bool minimised = IsIconic(window) != 0, maximised = IsZoomed(window) != 0;
  Enable(menu, SC_RESTORE, minimised || maximised);
  Enable(menu, SC_MOVE, !maximised);
  Enable(menu, SC_SIZE, (style & WS_THICKFRAME) && !minimised && !maximised);
  Enable(menu, SC_MINIMIZE, (style & WS_MINIMIZEBOX) && !minimised);
  Enable(menu, SC_MAXIMIZE, (style & WS_MAXIMIZEBOX) && !maximised);

  POINT at = kMenuAt;
  // A minimised window has no place of its own on the screen: open where the pointer is.
  if (minimised ? !GetCursorPos(&at) : !ClientToScreen(window, &at)) return;
  const UINT command = static_cast<UINT>(
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, at.x, at.y, 0, window,
                     nullptr));
  // Posted, as the system's menu does: the command runs once the menu is gone.
  if (command != 0) PostMessageW(window, WM_SYSCOMMAND, command, 0);
}

}  // namespace velmarin::kit
