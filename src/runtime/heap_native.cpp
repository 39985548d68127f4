// The runtime heap off Windows: the C heap stands in for the process heap.
#include <cstdlib>

#include "runtime/heap.h"
#include "runtime/heap_internal.h"

namespace velmarin::runtime {

void* HeapBlockTryAlloc(std::size_t bytes) { return std::malloc(bytes ? bytes : 1); }

void* HeapBlockAlloc(std::size_t bytes) {
  void* block = HeapBlockTryAlloc(bytes);
  if (!block) detail::ReportAllocationFailure(bytes);
  return block;
}

void HeapBlockFree(void* block) {
  if (!block || InConstantArea(block)) return;
  std::free(block);
}

}  // namespace velmarin::runtime
