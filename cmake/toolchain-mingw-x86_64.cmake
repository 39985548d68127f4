# The same sources built for 64-bit Windows. Used only to run the Wine tests on
# Linux machines that cannot execute 32-bit x86 code; the product is i686.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VELMARIN_MINGW_TRIPLE x86_64-w64-mingw32)
include("${CMAKE_CURRENT_LIST_DIR}/MingwToolchain.cmake")
