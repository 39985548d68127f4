// The handle number that a picture object reports, back to its bits.
#include "picture/clipboard_export.h"

namespace velmarin::picture {

std::uint32_t HandleBitsFromNumber(double number) {
  // Outside this range (or NaN) the conversion to 64 bits is undefined.
  if (!(number > -9.2e18 && number < 9.2e18)) return 0;
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(number)));
}

}  // namespace velmarin::picture
