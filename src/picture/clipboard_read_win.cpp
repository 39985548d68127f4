// The clipboard's CF_DIB block, copied out while the clipboard is open.
#include <windows.h>

#include "picture/clipboard_read.h"
#include "runtime/clipboard_win.h"

namespace velmarin::picture {

ClipboardDib ReadClipboardDib(void* window) {
  const runtime::ClipboardSession clipboard(static_cast<HWND>(window));
  if (!clipboard.ok()) return {ClipboardDibStatus::kBusy, {}};
  // Windows makes a CF_DIB from a CF_BITMAP or CF_DIBV5 that a program put there.
  const HANDLE block = GetClipboardData(CF_DIB);
  if (!block) return {ClipboardDibStatus::kNoBitmap, {}};
  const SIZE_T size = GlobalSize(block);
  if (size == 0) return {ClipboardDibStatus::kUnreadable, {}};
  if (size > kMaxClipboardDibBytes) return {ClipboardDibStatus::kTooLarge, {}};
  const runtime::GlobalLockScope locked(block);
  if (!locked.data()) return {ClipboardDibStatus::kUnreadable, {}};
  return {ClipboardDibStatus::kCopied, runtime::ByteArray(locked.data(), size)};
}

}  // namespace velmarin::picture
