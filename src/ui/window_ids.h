// The window and its controls by name, as the handlers address them: the one
// place of their IDs, which the window definition takes from here.
#pragma once

#include <cstdint>

#include "runtime/definition.h"

namespace velmarin::ui {

inline constexpr std::uint32_t kMainWindowId = 0x52010001;

using runtime::ControlRef;

inline constexpr ControlRef 主窗口{kMainWindowId, runtime::kWindowControlId};
inline constexpr ControlRef 通用对话框1{kMainWindowId, 0x1601327D};
inline constexpr ControlRef 编辑框EX2{kMainWindowId, 0x1601327B};
inline constexpr ControlRef 标签EX2{kMainWindowId, 0x16013278};
inline constexpr ControlRef 图片框EX7{kMainWindowId, 0x16013276};
inline constexpr ControlRef 按钮EX4{kMainWindowId, 0x16013274};
inline constexpr ControlRef 按钮EX3{kMainWindowId, 0x16013273};
inline constexpr ControlRef 按钮EX2{kMainWindowId, 0x16013272};
inline constexpr ControlRef 按钮EX1{kMainWindowId, 0x16013271};
inline constexpr ControlRef 标签EX1{kMainWindowId, 0x1601326F};
inline constexpr ControlRef 滑块条EX1{kMainWindowId, 0x1601326E};
inline constexpr ControlRef 图片框EX3{kMainWindowId, 0x16013268};
inline constexpr ControlRef 图片框EX6{kMainWindowId, 0x1601326C};
inline constexpr ControlRef 图片框EX5{kMainWindowId, 0x1601326B};
inline constexpr ControlRef 图片框EX1{kMainWindowId, 0x16013266};
inline constexpr ControlRef 图片框EX2{kMainWindowId, 0x16013267};
inline constexpr ControlRef 图片框EX4{kMainWindowId, 0x1601326A};
inline constexpr ControlRef 窗口EX1{kMainWindowId, 0x16011A52};

// The handlers that the definition binds, by their place in the program's
// handler table.
enum HandlerIndex : int {
  kOnFormCreated,
  kOnCaptionTextChanged,
  kOnTransparencyChanged,
  kOnImportLocalPicture,
  kOnImportClipboardPicture,
  kOnSaveToDesktop,
  kOnCopyToClipboard,
  kHandlerCount,
};

}  // namespace velmarin::ui
