// The runtime heap on Windows: every Text and ByteArray lives on the process heap.
#include <windows.h>

#include "runtime/heap.h"
#include "runtime/heap_internal.h"

namespace velmarin::runtime {

void* HeapBlockAlloc(std::size_t bytes) {
  void* block = HeapAlloc(GetProcessHeap(), 0, bytes ? bytes : 1);
  if (!block) detail::ReportAllocationFailure(bytes);
  return block;
}

void HeapBlockFree(void* block) {
  if (!block || InConstantArea(block)) return;
  HeapFree(GetProcessHeap(), 0, block);
}

}  // namespace velmarin::runtime
