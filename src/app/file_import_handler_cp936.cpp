// Handler of the button that loads the photo from a picture file.
#include <utility>

#include "app/file_import_notice.h"
#include "app/handlers.h"
#include "kit/platform/picture_check.h"
#include "runtime/form_runtime.h"
#include "runtime/property_numbers.h"
#include "ui/window_ids.h"

namespace velmarin::app {
namespace {

using runtime::CommonDlgProperty;
using runtime::GetControlProperty;
using runtime::PictureExProperty;
using runtime::SetControlProperty;

constexpr char kPictureFilter[] =
    "所有支持的图片(*.bmp;*.jpg;*.gif;*.ico;*.png)|*.bmp;*.jpg;*.gif;*.ico;*.png|";

// The file the user picked in the dialog, read whole. Nothing is read unless
// a file was confirmed: a cancel must not cost the photo on the card.
struct PickedFile {
  int dialog = 0;  // RunFileDialog's result
  runtime::FileRead read = runtime::FileRead::kNoName;
  runtime::PictureBytes bytes;
};

PickedFile ChoosePictureFile() {
  SetControlProperty(ui::通用对话框1, CommonDlgProperty::kFilter, -1, runtime::Text(kPictureFilter));
  SetControlProperty(ui::通用对话框1, CommonDlgProperty::kStartFolder, -1, runtime::SystemFolderPath(runtime::kDesktopFolder));
  PickedFile picked;
  picked.dialog = runtime::RunFileDialog(ui::通用对话框1);
  if (picked.dialog != 1) return picked;
  // The path in every character: a name outside code page 936 loads too.
  picked.bytes = runtime::LoadFileBytes(runtime::FileDialogPath(ui::通用对话框1), &picked.read);
  return picked;
}

}  // namespace

// The photo changes only to a picture that shows; otherwise it stays and the
// user is told why.
void OnImportLocalPicture() {
  PickedFile picked = ChoosePictureFile();
  if (picked.dialog == 0) return;
  if (picked.dialog < 0) {
    runtime::ShowNotice(FileDialogFailure());
    return;
  }
  const kit::PictureVerdict verdict =
      picked.read == runtime::FileRead::kWhole
          ? kit::CheckPictureForWindow(runtime::QueryControlWindow(ui::主窗口), picked.bytes.data(),
                                       picked.bytes.size())
          : kit::PictureVerdict::kEmpty;
  const runtime::PropertyValue name = GetControlProperty(ui::通用对话框1, CommonDlgProperty::kFileName);
  const std::string refusal = FileImportRefusal(runtime::AsText(name), picked.read, verdict);
  if (!refusal.empty()) {
    runtime::ShowNotice(refusal);
    return;
  }
  // The box keeps its display mode and the opacity the slider set.
  SetControlProperty(ui::图片框EX1, PictureExProperty::kPicture, -1, runtime::PropertyValue(std::move(picked.bytes)));
}

}  // namespace velmarin::app
