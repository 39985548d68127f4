// Owners for the clipboard and for locked global memory, shared by every
// reader and writer of the clipboard.
#pragma once

#include <windows.h>

#include "base/unique_handle_win.h"

namespace velmarin::runtime {

// The clipboard, open for as long as the owner lives. Another program may
// hold it open for a moment (a clipboard viewer reading a change, say), so
// opening retries briefly, as well-behaved programs do, for about a quarter
// of a second in all. The destructor closes the clipboard only when this
// owner opened it: someone else's open clipboard is never closed under them.
class ClipboardSession {
 public:
  explicit ClipboardSession(HWND owner);
  ~ClipboardSession();
  ClipboardSession(const ClipboardSession&) = delete;
  ClipboardSession& operator=(const ClipboardSession&) = delete;

  bool ok() const { return open_; }

 private:
  bool open_ = false;
};

// A global memory block, locked for as long as the owner lives.
class GlobalLockScope {
 public:
  explicit GlobalLockScope(HGLOBAL memory) : memory_(memory), data_(memory ? GlobalLock(memory) : nullptr) {}
  ~GlobalLockScope() {
    if (data_) GlobalUnlock(memory_);
  }
  GlobalLockScope(const GlobalLockScope&) = delete;
  GlobalLockScope& operator=(const GlobalLockScope&) = delete;

  void* data() const { return data_; }

 private:
  HGLOBAL memory_;
  void* data_;
};

// A global memory block that is freed unless it was handed to the clipboard.
using GlobalMemory = UniqueHandle<HGLOBAL, FreeGlobalMemory>;

}  // namespace velmarin::runtime
