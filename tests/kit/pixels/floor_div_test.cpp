/*
 * Checks that FloorDiv rounds down rather than towards zero, for positive, zero and negative
 * numerators, a large divisor and a numerator near the 64-bit minimum.
 */
#include "kit/pixels/floor_div.h"

#include <gtest/gtest.h>

namespace velmarin::kit {
namespace {

TEST(FloorDiv, RoundsTowardsMinusInfinityOnBothSidesOfZero) {
  struct Case {
    std::int64_t numerator, divisor, quotient;
  };
  // -7 / 2 is -3.5, so FloorDiv must give -4, where C++ division gives -3.
  constexpr Case kCases[] = {{7, 2, 3}, {6, 2, 3}, {0, 5, 0}, {-1, 2, -1}, {-6, 2, -3}, {-7, 2, -4},
                             {-1, 1000000007, -1}, {INT64_MIN + 1, 2, INT64_MIN / 2}};
  for (const Case& c : kCases)
    EXPECT_EQ(FloorDiv(c.numerator, c.divisor), c.quotient) << c.numerator << " / " << c.divisor;
}

}  // namespace
}  // namespace velmarin::kit
