// The runtime's own file-dialog control: the settings a dialog is opened with
// and the file name it leaves behind. It shows nothing on the window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/control.h"
#include "runtime/value.h"

namespace velmarin::runtime {

class CommonDialog final : public Control {
 public:
  // Property indices (property number - 8).
  enum Index : int {
    kKind = 0,              // 0 = open-file dialog
    kTitle = 1,             // empty: the system's own title
    kFileName = 2,          // preset name; the chosen full path after a confirmation
    kFilter = 3,            // "description|patterns|" pairs
    kFilterIndex = 4,       // counted from 0; a negative write is stored as 0
    kStartFolder = 5,
    kDefaultExtension = 6,
    kCreatePrompt = 7,      // yes/no properties, each one OFN_ flag
    kFileMustExist = 8,
    kOverwritePrompt = 9,
    kPathMustExist = 10,
    kNoChangeDir = 11,
    kCount = 12,
  };

  PropertyValue GetProperty(int index) override;
  void SetProperty(int index, const PropertyValue& value) override;

  int kind() const { return kind_; }
  const Text& title() const { return title_; }
  const Text& file_name() const { return file_name_; }
  const Text& filter() const { return filter_; }
  int filter_index() const { return filter_index_; }
  const Text& start_folder() const { return start_folder_; }
  const Text& default_extension() const { return default_extension_; }
  bool flag(Index index) const;

  // A confirmation: property 10 becomes `cp936_path`, and the path in every
  // character is kept beside it, for names that code page 936 cannot spell.
  void Confirm(Text cp936_path, std::wstring full_path);
  // The path the last confirmation gave, while property 10 still holds what
  // it left there; empty once the program has written property 10 itself.
  const std::wstring& confirmed_path() const { return confirmed_path_; }

 private:
  Text* TextAt(int index);

  int kind_ = 0;
  Text title_;
  Text file_name_;
  Text filter_;
  int filter_index_ = 0;
  Text start_folder_;
  Text default_extension_;
  std::wstring confirmed_path_;
  // Create prompt, file must exist, overwrite prompt, path must exist, no change dir.
  bool flags_[5] = {false, true, true, true, false};
};

std::unique_ptr<Control> CreateCommonDialog(const ControlContext& context);

// The kind as the program's kind table lists it: a hidden window, events raised.
const ControlKindInfo& CommonDialogKind();

}  // namespace velmarin::runtime
