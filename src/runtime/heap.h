// Memory of the runtime's Text and ByteArray values: the process heap.
//
// An allocation that fails is a fatal runtime error ("分配 %d 字节内存失败!"),
// reported through the handler installed with SetAllocationFailureHandler;
// callers never see a null block for a non-zero size.
#pragma once

#include <cstddef>

namespace velmarin::runtime {

// A block of `bytes` bytes (at least 1 is allocated); never null.
void* HeapBlockAlloc(std::size_t bytes);

// A block of `bytes` bytes, or null when the heap cannot give it: for the
// few callers that can go on without it (a file too large to be read).
void* HeapBlockTryAlloc(std::size_t bytes);

// Releases a block. Null, and pointers into the constant area, do nothing:
// constants are never freed.
void HeapBlockFree(void* block);

// The program's constant data; releasing a pointer into it does nothing.
void SetConstantArea(const void* begin, const void* end);
bool InConstantArea(const void* p);

// Called with the size asked for when the heap cannot give it; must not return.
using AllocationFailureHandler = void (*)(std::size_t bytes);
void SetAllocationFailureHandler(AllocationFailureHandler handler);

}  // namespace velmarin::runtime
