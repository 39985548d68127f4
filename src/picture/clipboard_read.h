// Copying the clipboard's device-independent bitmap (CF_DIB) out of the
// clipboard, for the import of the photo.
#pragma once

#include <cstddef>

#include "kit/pixels/picture_header.h"
#include "runtime/value.h"

namespace velmarin::picture {

enum class ClipboardDibStatus {
  kCopied,      // `block` holds a copy of the whole block
  kBusy,        // another program kept the clipboard open
  kNoBitmap,    // the clipboard holds no bitmap (empty, or text only)
  kUnreadable,  // the block has no size or cannot be locked
  kTooLarge,    // the block is larger than any picture the program takes
};

struct ClipboardDib {
  ClipboardDibStatus status = ClipboardDibStatus::kNoBitmap;
  runtime::ByteArray block;
};

// The largest block copied: 32-bit pixels of the largest picture the
// program decodes, with room for headers, a colour table and slack.
inline constexpr std::size_t kMaxClipboardDibBytes =
    static_cast<std::size_t>(4 * kit::kMaxPicturePixels) + (std::size_t{1} << 20);

// Opens the clipboard with `window` (the program's window handle), retrying
// briefly while another program holds it, copies the CF_DIB block and
// closes the clipboard again before it returns. A clipboard that another
// program holds open is left open.
ClipboardDib ReadClipboardDib(void* window);

}  // namespace velmarin::picture
