// The file-dialog control's settings.
#include "runtime/common_dialog.h"

#include <utility>

namespace velmarin::runtime {

Text* CommonDialog::TextAt(int index) {
  switch (index) {
    case kTitle: return &title_;
    case kFileName: return &file_name_;
    case kFilter: return &filter_;
    case kStartFolder: return &start_folder_;
    case kDefaultExtension: return &default_extension_;
    default: return nullptr;
  }
}

bool CommonDialog::flag(Index index) const {
  if (index < kCreatePrompt || index >= kCount) return false;
  return flags_[index - kCreatePrompt];
}

PropertyValue CommonDialog::GetProperty(int index) {
  if (index == kKind) return std::int32_t{kind_};
  if (index == kFilterIndex) return std::int32_t{filter_index_};
  if (index >= kCreatePrompt && index < kCount)
    return std::int32_t{flags_[index - kCreatePrompt] ? 1 : 0};
  if (Text* text = TextAt(index)) return text->Copy();
  return std::monostate{};
}

void CommonDialog::SetProperty(int index, const PropertyValue& value) {
  if (index == kKind) {
    kind_ = AsInt(value);
  } else if (index == kFilterIndex) {
    filter_index_ = AsInt(value) < 0 ? 0 : AsInt(value);
  } else if (index >= kCreatePrompt && index < kCount) {
    flags_[index - kCreatePrompt] = AsInt(value) != 0;
  } else if (Text* text = TextAt(index)) {
    *text = Text(AsText(value));
    if (index == kFileName) confirmed_path_.clear();
  }
}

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
