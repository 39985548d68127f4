// Filling the clipboard as other programs do.
#include "support/clipboard_fill_win.h"

#include <cstring>

#include "base/gdi_win.h"
#include "runtime/clipboard_win.h"

namespace velmarin::test {
namespace {

// Opens the clipboard with no owner window; EmptyClipboard must succeed before the data is set,
// and a null from SetClipboardData becomes false.
bool Put(UINT format, HANDLE data) {
  const runtime::ClipboardSession clipboard(nullptr);
  if (!clipboard.ok() || !EmptyClipboard()) return false;
  return SetClipboardData(format, data) != nullptr;
}

bool PutBytes(UINT format, const void* bytes, std::size_t size) {
  // Clipboard data must be GMEM_MOVEABLE memory; the wrapper keeps hold of the block until the
  // clipboard has taken it.
  runtime::GlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, size));
  if (!memory) return false;
  {
    const runtime::GlobalLockScope locked(memory.get());
    if (!locked.data()) return false;
    std::memcpy(locked.data(), bytes, size);
  }
  if (!Put(format, memory.get())) return false;
  memory.release();  // the clipboard owns it now
  return true;
}

}  // namespace

bool PutOnClipboard(UINT format, const std::vector<std::uint8_t>& block) {
  return PutBytes(format, block.data(), block.size());
}

bool PutTextOnClipboard(std::string_view text) {
  std::vector<char> z(text.begin(), text.end());
  // CF_TEXT is null-terminated, so "ab" goes on as 3 bytes.
  z.push_back('\0');
  return PutBytes(CF_TEXT, z.data(), z.size());
}

bool PutBitmapOnClipboard(int width, int height, const std::vector<std::uint32_t>& top_down_rgb) {
  const kit::gdi::WindowDc screen(nullptr);
  BITMAPINFO info{};
  // A negative height makes the DIB top-down, so vector row 0 is the top row; each 32-bit
  // 0x00RRGGBB value lies in memory as blue, green, red, unused, the BI_RGB order.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  // Made compatible with the screen DC, so the bitmap has the screen's colour depth.
  kit::gdi::Object<HBITMAP> bitmap(CreateCompatibleBitmap(screen.dc(), width, height));
  // SetDIBits returns the number of lines it set, and 0 on failure.
  if (!bitmap || !SetDIBits(screen.dc(), bitmap.get(), 0, static_cast<UINT>(height), top_down_rgb.data(), &info,
                            DIB_RGB_COLORS))
    return false;
  if (!Put(CF_BITMAP, bitmap.get())) return false;
  // Let go only after SetClipboardData succeeded; on any earlier return the wrapper still holds
  // the bitmap.
  bitmap.release();
  return true;
}

}  // namespace velmarin::test
