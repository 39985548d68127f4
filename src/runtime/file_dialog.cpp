// The open-file dialog's flags, filter list and place.
#include "runtime/file_dialog.h"

#include <algorithm>

namespace velmarin::runtime {
namespace {

// Code page 936 (GBK): a lead byte followed by a trail byte is one character.
bool IsLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
bool IsTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }

bool IsTrailingSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

std::uint32_t SettingsFlags(const CommonDialog& dialog) {
  struct YesNo {
    int property;
    std::uint32_t flag;
  };
  static constexpr YesNo kFlags[] = {
      {CommonDlgProperty::kCreatePrompt, open_flag::kCreatePrompt},
      {CommonDlgProperty::kFileMustExist, open_flag::kFileMustExist},
      {CommonDlgProperty::kOverwritePrompt, open_flag::kOverwritePrompt},
      {CommonDlgProperty::kPathMustExist, open_flag::kPathMustExist},
      {CommonDlgProperty::kNoChangeDir, open_flag::kNoChangeDir},
  };
  std::uint32_t flags = open_flag::kHideReadOnly;
  for (const YesNo& f : kFlags)
    if (dialog.flag(f.property)) flags |= f.flag;
  return flags;
}

std::uint32_t OpenDialogFlags(const CommonDialog& dialog) {
  return SettingsFlags(dialog) | open_flag::kEnableHook | open_flag::kEnableSizing | open_flag::kExplorer;
}

std::string FilterList(std::string_view cp936_filter) {
  // No trail byte is white space, so the end can be trimmed byte by byte.
  while (!cp936_filter.empty() && IsTrailingSpace(cp936_filter.back())) cp936_filter.remove_suffix(1);
  if (cp936_filter.empty()) return {};

  std::string list;
  list.reserve(cp936_filter.size() + 2);
  int bars_at_end = 0;  // "|" characters (not trail bytes) ending the text so far
  for (std::size_t i = 0; i < cp936_filter.size(); ++i) {
    const auto b = static_cast<unsigned char>(cp936_filter[i]);
    if (IsLeadByte(b) && i + 1 < cp936_filter.size() && IsTrailByte(static_cast<unsigned char>(cp936_filter[i + 1]))) {
      list += cp936_filter.substr(i, 2);
      ++i;
      bars_at_end = 0;
    } else if (b == '|') {
      list += '\0';
      ++bars_at_end;
    } else {
      list += static_cast<char>(b);
      bars_at_end = 0;
    }
  }
  if (bars_at_end < 2) list.append(2, '\0');
  return list;
}

int SelectedFilter(const CommonDialog& dialog) {
  return FilterList(dialog.filter().view()).empty() ? 0 : dialog.filter_index() + 1;
}

kit::Rect CentredOver(const kit::Rect& dialog, const kit::Rect& owner, const kit::Rect& work_area) {
  // Halved as 64-bit sums, so no coordinate on any screen overflows.
  const auto centre = [](int start, int length, int size) {
    return static_cast<int>((2LL * start + length - size) / 2);
  };
  int x = centre(owner.x, owner.w, dialog.w);
  int y = centre(owner.y, owner.h, dialog.h);
  x = std::max(std::min(x, work_area.right() - dialog.w), work_area.x);
  y = std::max(std::min(y, work_area.bottom() - dialog.h), work_area.y);
  return {x, y, dialog.w, dialog.h};
}

}  // namespace velmarin::runtime
