// The panel's picture onto the clipboard as a bitmap.
#pragma once

#include <cstdint>

#include "runtime/value.h"

namespace velmarin::picture {

enum class CopyOutcome {
  kCopied,            // the clipboard holds the bitmap and nothing else
  kNoPicture,         // the bytes gave no bitmap (an empty capture, say)
  kClipboardBusy,     // another program kept the clipboard open
  kClipboardRefused,  // the clipboard would not take the bitmap
};

// Puts the picture in `bytes` (a Captured BMP) on the clipboard as a
// CF_BITMAP of its own: the bytes become a picture object, and a copy of the
// picture's bitmap goes to the clipboard with `owner` (an HWND, the program's
// window) as the clipboard's owner. Unless the outcome is kCopied, nothing is
// left behind. Everything up to kClipboardBusy leaves the clipboard as it
// was; a refusal comes after the clipboard was emptied.
CopyOutcome CopyPictureToClipboard(const runtime::PictureBytes& bytes, void* owner);

// A handle as a picture object reports it, a number, turned back into the
// handle's 32 bits: truncated toward zero to 64 bits, the low 32 bits kept.
// Exact for every 32-bit value, whether it came as signed or unsigned; 0 for
// a number out of range.
std::uint32_t HandleBitsFromNumber(double number);

}  // namespace velmarin::picture
