// Clipboard text through CF_UNICODETEXT, converted to and from code page 936
// explicitly, so that the text survives whatever code page the system uses.
#include "kit/platform/clipboard_text_win.h"

#include <cstring>
#include <cwchar>
#include <utility>

#include "base/code_page_win.h"
#include "runtime/clipboard_win.h"

namespace velmarin::kit {

using runtime::WideFromCp936;
using runtime::Cp936FromWide;
using runtime::ClipboardSession;
using runtime::GlobalLockScope;
using runtime::GlobalMemory;

std::string ReadClipboardText(HWND owner, bool* lossy) {
  if (lossy) *lossy = false;
  const ClipboardSession clipboard(owner);
  if (!clipboard.ok()) return {};
  HANDLE handle = GetClipboardData(CF_UNICODETEXT);
  if (!handle) return {};
  const GlobalLockScope lock(handle);
  if (!lock.data()) return {};
  // The block need not hold a terminating zero: never read past its size.
  const std::size_t capacity = GlobalSize(handle) / sizeof(wchar_t);
  const auto* text = static_cast<const wchar_t*>(lock.data());
  return Cp936FromWide({text, wcsnlen(text, capacity)}, lossy);
}

bool WriteClipboardText(HWND owner, std::string_view cp936) {
  const std::wstring wide = WideFromCp936(cp936);
  GlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t)));
  if (!memory.get()) return false;
  {
    const GlobalLockScope lock(memory.get());
    if (!lock.data()) return false;
    std::memcpy(lock.data(), wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
  }
  const ClipboardSession clipboard(owner);
  if (!clipboard.ok() || !EmptyClipboard()) return false;
  if (!SetClipboardData(CF_UNICODETEXT, memory.get())) return false;
  memory.release();  // the clipboard owns it now
  return true;
}

}  // namespace velmarin::kit
