// What the platform halves of the runtime heap share.
#pragma once

#include <cstddef>

namespace velmarin::runtime::detail {

// Hands a failed allocation to the installed handler; never returns.
[[noreturn]] void ReportAllocationFailure(std::size_t bytes);

}  // namespace velmarin::runtime::detail
