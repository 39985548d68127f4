// Pictures decoded with GDI+ from memory: every format GDI+ reads, every frame once.
#pragma once

#include "kit/checked_picture.h"
#include "kit/gdiplus_win.h"
#include "kit/services.h"

namespace velmarin::kit {

class GdiplusDecoder final : public PictureDecoder {
 public:
  // Null when the bytes are empty, are no picture, or GDI+ did not start.
  std::unique_ptr<DecodedPicture> Decode(const std::uint8_t* bytes, std::size_t size) override;
  // Decodes, and keeps the picture for the next Decode of the same bytes.
  PictureVerdict Check(const std::uint8_t* bytes, std::size_t size) override;

 private:
  std::unique_ptr<DecodedPicture> DecodeNew(const std::uint8_t* bytes, std::size_t size);

  gdiplus::Session session_;
  CheckedPicture checked_;
};

}  // namespace velmarin::kit
