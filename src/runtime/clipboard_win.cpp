// Opening the clipboard, with a short retry while another program holds it.
#include "runtime/clipboard_win.h"

namespace velmarin::runtime {
namespace {

// Five tries, 50 ms apart: long enough to outlast a viewer's read, short
// enough that a click never feels stuck.
constexpr int kOpenAttempts = 5;
constexpr DWORD kRetryPauseMs = 50;

}  // namespace

ClipboardSession::ClipboardSession(HWND owner) {
  for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
    if (attempt > 0) Sleep(kRetryPauseMs);
    if (OpenClipboard(owner)) {
      open_ = true;
      return;
    }
  }
}

ClipboardSession::~ClipboardSession() {
  if (open_) CloseClipboard();
}

}  // namespace velmarin::runtime
