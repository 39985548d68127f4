// Handlers of the two export buttons: the panel to the desktop or the clipboard.
#include <cstdint>
#include <string>

#include "app/handlers.h"
#include "picture/clipboard_export.h"
#include "picture/window_capture.h"
#include "runtime/file_store.h"
#include "runtime/form_runtime.h"
#include "runtime/property_numbers.h"
#include "ui/window_ids.h"

namespace velmarin::app {
namespace {

using runtime::AsInt;
using runtime::GetControlProperty;

constexpr char kSaved[] = "高清图片已经保存到桌面！欢迎继续使用！";
constexpr char kNotSavedNoDesktop[] = "高清图片没有保存：找不到桌面文件夹。";
constexpr char kNotSavedNoPicture[] = "高清图片没有保存：没能截取到面板的图像。";
constexpr char kNotSavedWriteFailed[] = "高清图片没有保存到桌面：无法写入文件 Quorvel_Sorvinta.jpg。";
constexpr char kCopied[] = "复制到剪辑板成功！Ctrl + V键发给好友装逼吧！";
constexpr char kNotCopiedNoPicture[] = "复制到剪辑板失败：没能截取到面板的图像。剪辑板的内容没有改动。";
constexpr char kNotCopiedBusy[] = "复制到剪辑板失败：剪辑板正被其他程序占用，请稍后再试。剪辑板的内容没有改动。";
constexpr char kNotCopiedRefused[] = "复制到剪辑板失败：剪辑板没有接受这张图片。";

// The panel as the window last showed it: the background picture box spans
// the panel's whole rectangle.
runtime::PictureBytes CapturePanel() {
  void* panel = runtime::QueryControlWindow(ui::图片框EX4);
  const std::int32_t width = AsInt(GetControlProperty(ui::图片框EX4, runtime::kWidth));
  const std::int32_t height = AsInt(GetControlProperty(ui::图片框EX4, runtime::kHeight));
  return picture::CaptureWindowBmp(panel, width, height);
}

// The save, and what the box then says. The capture is gone before the box
// opens.
std::string SavePanelToDesktop() {
  const std::wstring desktop = runtime::SystemFolderPathWide(runtime::kDesktopFolder);
  const runtime::PictureBytes picture = CapturePanel();
  // Without a desktop nothing is written anywhere else instead.
  if (desktop.empty()) return kNotSavedNoDesktop;
  // An empty capture would replace a good picture with nothing.
  if (picture.empty()) return kNotSavedNoPicture;
  // The desktop ends in a backslash and the name begins with one; the file
  // functions take the two as one separator.
  const std::uint32_t error = runtime::StoreFile(desktop + L"\\Quorvel_Sorvinta.jpg", picture);
  if (error != 0) return std::string(kNotSavedWriteFailed) + "\r\n" + runtime::SystemErrorText(error);
  return kSaved;
}

std::string CopyPanelToClipboard() {
  const runtime::PictureBytes picture = CapturePanel();
  // The program's window owns the clipboard, wherever the keyboard focus is.
  void* owner = runtime::QueryControlWindow(ui::主窗口);
  switch (picture::CopyPictureToClipboard(picture, owner)) {
    case picture::CopyOutcome::kCopied: return kCopied;
    case picture::CopyOutcome::kNoPicture: return kNotCopiedNoPicture;
    case picture::CopyOutcome::kClipboardBusy: return kNotCopiedBusy;
    case picture::CopyOutcome::kClipboardRefused: return kNotCopiedRefused;
  }
  return kNotCopiedRefused;
}

}  // namespace

void OnSaveToDesktop() { runtime::ShowNotice(SavePanelToDesktop()); }

void OnCopyToClipboard() { runtime::ShowNotice(CopyPanelToClipboard()); }

}  // namespace velmarin::app
