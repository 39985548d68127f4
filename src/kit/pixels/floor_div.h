// Integer division rounded towards minus infinity, for the kit's exact geometry.
#pragma once

#include <cstdint>

namespace velmarin::kit {

// numerator / divisor rounded down (-1 / 2 gives -1); the divisor is positive.
constexpr std::int64_t FloorDiv(std::int64_t numerator, std::int64_t divisor) {
  const std::int64_t q = numerator / divisor;
  return (numerator % divisor != 0 && numerator < 0) ? q - 1 : q;
}

}  // namespace velmarin::kit
