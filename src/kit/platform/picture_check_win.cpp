// The picture check through the window host's decoder.
#include <windows.h>

#include "kit/platform/picture_check.h"
#include "kit/platform/window_host_win.h"

namespace velmarin::kit {

// Null or empty bytes answer kEmpty before any lookup. A window with no host, or a host whose
// services hold no decoder, answers kNotAPicture.
PictureVerdict CheckPictureForWindow(void* window, const std::uint8_t* bytes, std::size_t size) {
  if (bytes == nullptr || size == 0) return PictureVerdict::kEmpty;
  KitWindowHost* host = KitWindowHost::Find(static_cast<HWND>(window));
  PictureDecoder* decoder = host ? host->window().services().decoder : nullptr;
  return decoder ? decoder->Check(bytes, size) : PictureVerdict::kNotAPicture;
}

}  // namespace velmarin::kit
