// Asks a kit window's decoder, ahead of a write to one of its picture boxes,
// whether some picture bytes would show; the checked picture is then not
// decoded a second time by the box that receives the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kit/widgets/services.h"

namespace velmarin::kit {

// `window` is the handle of a window the kit draws (the runtime's window
// handle); a window without the kit gives kNotAPicture for any bytes.
PictureVerdict CheckPictureForWindow(void* window, const std::uint8_t* bytes, std::size_t size);

}  // namespace velmarin::kit
