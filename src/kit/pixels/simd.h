// Which instruction set the kernels run on, and what an entry point that may run SSE2 code needs.
#pragma once

namespace velmarin::kit {

// True when the SSE2 paths are in use: the processor has SSE2 and nobody has
// called ForceScalarKernels(true).
bool UseSse2Kernels();

}  // namespace velmarin::kit

// 32-bit Windows keeps the stack only 4-byte aligned, so a function that
// Windows calls back (a window procedure) or an SSE2 function that may be
// reached from one realigns it on entry before spilling 16-byte vectors.
// Elsewhere the ABI already guarantees 16 bytes.
#if defined(__i386__)
#define VELMARIN_ALIGNED_ENTRY __attribute__((force_align_arg_pointer))
#else
#define VELMARIN_ALIGNED_ENTRY
#endif
