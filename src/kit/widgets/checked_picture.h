// The one picture last opened for a check, with the first frame the check
// decoded, kept until the picture box that receives the same bytes opens
// them, so that checking costs no second decode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "kit/widgets/services.h"

namespace velmarin::kit {

class CheckedPicture {
 public:
  // Keeps `source` and its decoded frame 0 for bytes equal to these; replaces what was kept.
  void Keep(const std::uint8_t* bytes, std::size_t size, std::unique_ptr<PictureSource> source, Pixmap first);
  // The kept picture when `bytes` equal the kept ones, handing out its first
  // frame without decoding it again; it is given away, and the slot emptied
  // either way, so nothing stays longer than one hand-over.
  std::unique_ptr<PictureSource> Take(const std::uint8_t* bytes, std::size_t size);

 private:
  std::vector<std::uint8_t> bytes_;
  std::unique_ptr<PictureSource> source_;
  Pixmap first_;
};

}  // namespace velmarin::kit
