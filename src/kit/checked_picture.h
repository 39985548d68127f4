// The one picture last decoded for a check, kept until the picture box that
// receives the same bytes asks for it, so that checking costs no second decode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "kit/services.h"

namespace velmarin::kit {

class CheckedPicture {
 public:
  // Keeps `decoded` for bytes equal to these; replaces what was kept.
  void Keep(const std::uint8_t* bytes, std::size_t size, std::unique_ptr<DecodedPicture> decoded);
  // The kept picture when `bytes` equal the kept ones; it is given away, and
  // the slot emptied either way, so nothing stays longer than one hand-over.
  std::unique_ptr<DecodedPicture> Take(const std::uint8_t* bytes, std::size_t size);

 private:
  std::vector<std::uint8_t> bytes_;
  std::unique_ptr<DecodedPicture> decoded_;
};

}  // namespace velmarin::kit
