// The file-dialog control's settings.
#include "runtime/common_dialog.h"

#include <utility>

namespace velmarin::runtime {
namespace {

using Property = CommonDlgProperty;

bool IsFlag(int number) { return number >= Property::kCreatePrompt && number <= Property::kNoChangeDir; }

}  // namespace

// Maps each of the five text properties to its field and gives null for any other number, so
// GetProperty and SetProperty share one lookup and a null answer means the number is no text
// property.
Text* CommonDialog::TextAt(int number) {
  switch (number) {
    case Property::kTitle: return &title_;
    case Property::kFileName: return &file_name_;
    case Property::kFilter: return &filter_;
    case Property::kStartFolder: return &start_folder_;
    case Property::kDefaultExtension: return &default_extension_;
    default: return nullptr;
  }
}

// The index is the number's offset from kCreatePrompt into flags_; IsFlag is checked first, so a
// number outside the flag range reads as false instead of indexing past the array.
bool CommonDialog::flag(int number) const {
  return IsFlag(number) && flags_[number - Property::kCreatePrompt];
}

// Checked in a fixed order (kind, filter index, flags, then text), with std::monostate for a
// number that none of them claims; text comes back as a copy.
PropertyValue CommonDialog::GetProperty(int number) {
  if (number == Property::kKind) return std::int32_t{kind_};
  if (number == Property::kFilterIndex) return std::int32_t{filter_index_};
  if (IsFlag(number)) return std::int32_t{flag(number) ? 1 : 0};
  if (Text* text = TextAt(number)) return text->Copy();
  return std::monostate{};
}

void CommonDialog::SetProperty(int number, const PropertyValue& value) {
  if (number == Property::kKind) {
    kind_ = AsInt(value);
  } else if (number == Property::kFilterIndex) {
    // A negative index is stored as 0, so -3 reads back as 0.
    filter_index_ = AsInt(value) < 0 ? 0 : AsInt(value);
  } else if (IsFlag(number)) {
    flags_[number - Property::kCreatePrompt] = AsInt(value) != 0;
  } else if (Text* text = TextAt(number)) {
    *text = Text(AsText(value));
    // Writing the file name drops the confirmed path, so confirmed_path() never stands beside a
    // name the program replaced; other text properties keep it.
    if (number == Property::kFileName) confirmed_path_.clear();
  }
}

// Sets the field directly instead of through SetProperty, which would clear the confirmed path
// being stored here.
void CommonDialog::Confirm(Text cp936_path, std::wstring full_path) {
  file_name_ = std::move(cp936_path);
  confirmed_path_ = std::move(full_path);
}

std::unique_ptr<Control> CreateCommonDialog(const ControlContext&) {
  return std::make_unique<CommonDialog>();
}

const ControlKindInfo& CommonDialogKind() {
  static const ControlKindInfo info{ControlKind::CommonDlg, /*hidden_window=*/true,
                                    /*raises_events=*/true, CreateCommonDialog};
  return info;
}

}  // namespace velmarin::runtime
