// The bitmap handle that a picture object reports as a number, back to its bits.
#include "picture/clipboard_export.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmarin::picture {
namespace {

TEST(HandleBitsFromNumber, EveryThirtyTwoBitValueComesBackExactly) {
  struct Case {
    double number;
    std::uint32_t bits;
  };
  const Case cases[] = {
      {0.0, 0},
      {1234.0, 1234},
      {2147483647.0, 0x7FFFFFFF},
      {2147488308.0, 0x80001234},   // top bit set, reported unsigned
      {-2147478988.0, 0x80001234},  // the same, reported signed
      {4294967295.0, 0xFFFFFFFF},
      {-1.0, 0xFFFFFFFF},
      {1234.9, 1234},  // truncated toward zero
      {-0.9, 0},
      {NAN, 0},
      {1e300, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(HandleBitsFromNumber(c.number), c.bits) << c.number;
}

}  // namespace
}  // namespace velmarin::picture
