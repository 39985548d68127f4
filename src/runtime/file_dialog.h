// The open-file dialog as the system dialog is asked for it: its flags, its
// filter list and its place, worked out from the dialog control's settings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/rect.h"
#include "runtime/common_dialog.h"

namespace velmarin::runtime {

// The system dialog's OFN_ values (checked against the Windows headers in the glue).
namespace open_flag {
inline constexpr std::uint32_t kOverwritePrompt = 0x2;
inline constexpr std::uint32_t kHideReadOnly = 0x4;
inline constexpr std::uint32_t kNoChangeDir = 0x8;
inline constexpr std::uint32_t kEnableHook = 0x20;
inline constexpr std::uint32_t kPathMustExist = 0x800;
inline constexpr std::uint32_t kFileMustExist = 0x1000;
inline constexpr std::uint32_t kCreatePrompt = 0x2000;
inline constexpr std::uint32_t kExplorer = 0x80000;
inline constexpr std::uint32_t kEnableSizing = 0x800000;
}  // namespace open_flag

// The flags that the control's settings give: the read-only box hidden, and
// one flag for each yes/no property that holds yes (0x1806 with the defaults).
std::uint32_t SettingsFlags(const CommonDialog& dialog);
// Those with the hook that places the dialog, sizing and the Explorer style.
std::uint32_t OpenDialogFlags(const CommonDialog& dialog);

// A code page 936 filter ("description|patterns|" pairs) as the system dialog
// takes it: white space at the end dropped, "||" appended unless it ends so,
// then every "|" a NUL. The second byte of a double-byte character is never
// taken for "|". An empty filter (or one of white space) gives no list at all.
std::string FilterList(std::string_view cp936_filter);

// The pair selected when the dialog opens, counted from 1 as the system
// dialog counts; 0 when there is no filter.
int SelectedFilter(const CommonDialog& dialog);

// Where a dialog of `dialog`'s size goes: centred over `owner`, then moved
// back inside `work_area` where it would stick out (its top-left corner kept
// inside when it is larger than the work area).
kit::Rect CentredOver(const kit::Rect& dialog, const kit::Rect& owner, const kit::Rect& work_area);

}  // namespace velmarin::runtime
