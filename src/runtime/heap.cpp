// The platform-independent half of the runtime heap: the constant area and
// the allocation-failure report.
#include "runtime/heap.h"

#include <cstdint>
#include <cstdlib>

namespace velmarin::runtime {
namespace {

const void* constants_begin = nullptr;
const void* constants_end = nullptr;

// Until the runtime installs its own, a failed allocation simply ends the process.
[[noreturn]] void AbortOnFailure(std::size_t) { std::abort(); }

AllocationFailureHandler failure_handler = AbortOnFailure;

}  // namespace

void SetConstantArea(const void* begin, const void* end) {
  constants_begin = begin;
  constants_end = end;
}

bool InConstantArea(const void* p) {
  // Compared as addresses: the area and `p` need not belong to one array.
  const auto a = reinterpret_cast<std::uintptr_t>(p);
  return a >= reinterpret_cast<std::uintptr_t>(constants_begin) &&
         a < reinterpret_cast<std::uintptr_t>(constants_end);
}

void SetAllocationFailureHandler(AllocationFailureHandler handler) {
  failure_handler = handler ? handler : AbortOnFailure;
}

namespace detail {

[[noreturn]] void ReportAllocationFailure(std::size_t bytes) {
  failure_handler(bytes);
  // The handler must not return; if it does, there is no memory to go on with.
  std::abort();
}

}  // namespace detail
}  // namespace velmarin::runtime
