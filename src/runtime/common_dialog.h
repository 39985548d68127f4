// The runtime's own file-dialog control: the settings a dialog is opened with
// and the file name it leaves behind. It shows nothing on the window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/control.h"
#include "runtime/property_numbers.h"
#include "runtime/value.h"

namespace velmarin::runtime {

class CommonDialog final : public Control {
 public:
  // Its properties are CommonDlgProperty's.
  PropertyValue GetProperty(int number) override;
  void SetProperty(int number, const PropertyValue& value) override;

  int kind() const { return kind_; }
  const Text& title() const { return title_; }
  const Text& file_name() const { return file_name_; }
  const Text& filter() const { return filter_; }
  int filter_index() const { return filter_index_; }
  const Text& start_folder() const { return start_folder_; }
  const Text& default_extension() const { return default_extension_; }
  // A yes/no property, kCreatePrompt to kNoChangeDir; false for any other number.
  bool flag(int number) const;

  // A confirmation: the file name becomes `cp936_path`, and the path in every
  // character is kept beside it, for names that code page 936 cannot spell.
  void Confirm(Text cp936_path, std::wstring full_path);
  // The path the last confirmation gave, while the file name still holds what
  // it left there; empty once the program has written the file name itself.
  const std::wstring& confirmed_path() const { return confirmed_path_; }

 private:
  Text* TextAt(int number);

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
