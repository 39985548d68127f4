// Pictures decoded with GDI+ from memory: every format GDI+ reads, each frame when it is asked for.
#pragma once

#include "kit/gdiplus_win.h"
#include "kit/services.h"

namespace velmarin::kit {

class GdiplusDecoder final : public PictureDecoder {
 public:
  // Null when the bytes are empty, are no picture, or GDI+ did not start.
  std::unique_ptr<PictureSource> Open(const std::uint8_t* bytes, std::size_t size) override;

 private:
  gdiplus::Session session_;
};

}  // namespace velmarin::kit
