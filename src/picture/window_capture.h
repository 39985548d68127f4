// Capture of a window's pixels as a Captured BMP.
#pragma once

#include <cstdint>

#include "runtime/value.h"

namespace velmarin::picture {

// The Captured BMP of `window` (an HWND), or of the whole screen for null.
// `width` and `height` set the picture's size against the window's own (see
// CaptureSide); a picture of another size is the grab stretched. A window of
// the kit (one that the kit draws, or a control window inside it) is read
// from the window picture the kit last presented, at the window's rectangle:
// exactly what the window shows, whatever covers it on the screen. Any other
// window is read from the screen through its window DC. Gives the empty
// array for a handle that is no window, a size that does not fit, or a grab
// that GDI refuses.
runtime::ByteArray CaptureWindowBmp(void* window, std::int32_t width, std::int32_t height);

}  // namespace velmarin::picture
