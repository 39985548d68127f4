// Handler of the button that loads the photo from the clipboard.
#include <string_view>
#include <utility>

#include "app/handlers.h"
#include "kit/platform/picture_check.h"
#include "picture/clipboard_dib.h"
#include "picture/clipboard_read.h"
#include "runtime/form_runtime.h"
#include "runtime/property_numbers.h"
#include "ui/window_ids.h"

namespace velmarin::app {
namespace {

using picture::ClipboardDibStatus;

constexpr std::string_view kBusy = "剪辑板正被其他程序占用，照片没有更换。请稍后再试！";
constexpr std::string_view kNoPicture = "剪辑板里没有图片，照片没有更换。请先复制一张图片！";
constexpr std::string_view kUnreadable = "剪辑板里的图片读不出来，照片没有更换！";
constexpr std::string_view kUnknownFormat = "剪辑板里的图片格式无法识别，照片没有更换！";
constexpr std::string_view kTooLarge = "剪辑板里的图片太大，照片没有更换！";

// What to tell the user when the clipboard gave no block.
std::string_view ReadFailure(ClipboardDibStatus status) {
  switch (status) {
    case ClipboardDibStatus::kBusy: return kBusy;
    case ClipboardDibStatus::kUnreadable: return kUnreadable;
    case ClipboardDibStatus::kTooLarge: return kTooLarge;
    case ClipboardDibStatus::kNoBitmap:
    case ClipboardDibStatus::kCopied: break;
  }
  return kNoPicture;
}

// The clipboard's picture as BMP bytes, or the reason there is none. The
// clipboard is closed, and the block's copy gone, before this returns.
runtime::PictureBytes ClipboardPicture(void* window, std::string_view* failure) {
  const picture::ClipboardDib dib = picture::ReadClipboardDib(window);
  if (dib.status != ClipboardDibStatus::kCopied) {
    *failure = ReadFailure(dib.status);
    return {};
  }
  runtime::PictureBytes bmp = picture::ClipboardDibToBmp(picture::View(dib.block));
  if (bmp.empty()) *failure = kUnknownFormat;
  return bmp;
}

}  // namespace

// The photo is replaced only by a picture that shows; otherwise it stays
// and the user is told why.
void OnImportClipboardPicture() {
  void* window = runtime::QueryControlWindow(ui::主窗口);
  std::string_view failure;
  runtime::PictureBytes bmp = ClipboardPicture(window, &failure);
  if (bmp.empty()) {
    runtime::ShowNotice(failure);
    return;
  }
  switch (kit::CheckPictureForWindow(window, bmp.data(), bmp.size())) {
    case kit::PictureVerdict::kShows:
      runtime::SetControlProperty(ui::图片框EX1, runtime::PictureExProperty::kPicture, -1,
                                  runtime::PropertyValue(std::move(bmp)));
      return;
    case kit::PictureVerdict::kTooLarge:
      runtime::ShowNotice(kTooLarge);
      return;
    case kit::PictureVerdict::kEmpty:
    case kit::PictureVerdict::kNotAPicture:
      runtime::ShowNotice(kUnknownFormat);
      return;
  }
}

}  // namespace velmarin::app
