// The runtime heap on Windows: every Text and ByteArray lives on the process heap.
#include <windows.h>

#include "runtime/heap.h"
#include "runtime/heap_internal.h"

namespace velmarin::runtime {

void* HeapBlockTryAlloc(std::size_t bytes) { return HeapAlloc(GetProcessHeap(), 0, bytes ? bytes : 1); }

void* HeapBlockAlloc(std::size_t bytes) {
  void* block = HeapBlockTryAlloc(bytes);
  if (!block) detail::ReportAllocationFailure(bytes);
  return block;
}

void HeapBlockFree(void* block) {
  if (!block || InConstantArea(block)) return;
  HeapFree(GetProcessHeap(), 0, block);
}

}  // namespace velmarin::runtime
