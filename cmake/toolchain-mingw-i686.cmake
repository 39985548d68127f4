# Cross build for 32-bit Windows with Debian's MinGW-w64 (POSIX threads flavour).
set(CMAKE_SYSTEM_PROCESSOR i686)
set(VELMARIN_MINGW_TRIPLE i686-w64-mingw32)
# The i686 compiler assumes no SSE2 unless told; every CPU that runs this program has it.
# Windows keeps only 4-byte stack alignment, so every function realigns what it
# spills; the SSE2 entry points also say so themselves.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign")
include("${CMAKE_CURRENT_LIST_DIR}/MingwToolchain.cmake")
