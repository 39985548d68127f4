# Which files make up which library. The folders show the architecture; a file's
# name tells whether it is pure code (built everywhere) or Win32 glue (`_win`).
set(VELMARIN_SRC "${CMAKE_SOURCE_DIR}/src")

file(GLOB_RECURSE velmarin_all_sources CONFIGURE_DEPENDS
  "${VELMARIN_SRC}/*.cpp")
set(velmarin_pure_sources "")
set(velmarin_win_sources "")
foreach(f IN LISTS velmarin_all_sources)
  if(f MATCHES "_win\\.cpp$")
    list(APPEND velmarin_win_sources "${f}")
  elseif(f MATCHES "_native\\.cpp$")
    # The non-Windows stand-ins of a few platform services (memory, say).
    if(NOT WIN32)
      list(APPEND velmarin_pure_sources "${f}")
    endif()
  else()
    list(APPEND velmarin_pure_sources "${f}")
  endif()
endforeach()
# The program's entry point stays out of the libraries so the tests can link them.
list(FILTER velmarin_win_sources EXCLUDE REGEX "/winmain_win\\.cpp$")
set(VELMARIN_ENTRY "${VELMARIN_SRC}/app/winmain_win.cpp")

# Texts that the program shows are code page 936 bytes. Sources stay UTF-8 and
# readable; the files named *_cp936.cpp are compiled to GBK narrow strings.
set(velmarin_cp936_sources "${velmarin_all_sources}")
list(FILTER velmarin_cp936_sources INCLUDE REGEX "_cp936(_win)?\\.cpp$")
set_source_files_properties(${velmarin_cp936_sources} PROPERTIES
  COMPILE_OPTIONS "-finput-charset=UTF-8;-fexec-charset=GBK")

# The test command builds with VELMARIN_WERROR on, so a warning fails it.
option(VELMARIN_WERROR "Treat compiler warnings as errors" OFF)
function(velmarin_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  if(VELMARIN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
