# Windows build: velmarin.exe, and the tests of the Win32 glue, run under Wine.
set(velmarin_system_libs gdiplus imm32 msimg32 comdlg32 shell32 shlwapi ole32 oleaut32 uuid gdi32 user32 kernel32)

velmarin_embed_assets(velmarin_layer_ui_sources)
velmarin_add_layers("")
foreach(layer IN LISTS velmarin_layers)
  target_compile_options(velmarin_${layer} PRIVATE -O2)
endforeach()
# What every layer's glue assumes of windows.h, and the system's libraries,
# which the linker then takes after all of the program's own.
target_compile_definitions(velmarin_base PUBLIC WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601)
target_link_libraries(velmarin_base PUBLIC ${velmarin_system_libs})

add_executable(velmarin WIN32 "${VELMARIN_ENTRY}" "${CMAKE_SOURCE_DIR}/assets/velmarin.rc")
target_link_libraries(velmarin PRIVATE velmarin_app)
set_target_properties(velmarin PROPERTIES OUTPUT_NAME velmarin)
velmarin_warnings(velmarin)

# The clipboard import's decode against its whole road, run beside velmarin.exe.
add_executable(velmarin_clipboard_bench "${CMAKE_SOURCE_DIR}/bench/clipboard_road_win.cpp"
  "${CMAKE_SOURCE_DIR}/tests/support/clipboard_fill_win.cpp")
target_include_directories(velmarin_clipboard_bench PRIVATE "${CMAKE_SOURCE_DIR}/tests")
target_compile_definitions(velmarin_clipboard_bench PRIVATE VELMARIN_EXE_NAME="velmarin.exe")
target_link_libraries(velmarin_clipboard_bench PRIVATE velmarin_app)
velmarin_warnings(velmarin_clipboard_bench)

add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
file(GLOB_RECURSE win_tests CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/*_win_test.cpp")
file(GLOB_RECURSE win_test_support CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/support/*_win.cpp")
if(win_tests)
  add_executable(velmarin_win_tests ${win_tests} ${win_test_support})
  target_include_directories(velmarin_win_tests PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(velmarin_win_tests PRIVATE velmarin_app gtest gmock gtest_main)
  velmarin_warnings(velmarin_win_tests)
  # The tests that start the program itself need it built first.
  add_dependencies(velmarin_win_tests velmarin)
  target_compile_definitions(velmarin_win_tests PRIVATE VELMARIN_EXE_NAME="velmarin.exe")
  include(GoogleTest)
  # Tests under Wine share one display, one clipboard and one desktop folder.
  gtest_discover_tests(velmarin_win_tests DISCOVERY_MODE PRE_TEST
    PROPERTIES RESOURCE_LOCK wine_desktop)
endif()

# Keeps Wine's desktop alive while the tests run (scripts/wine-session.sh).
add_executable(velmarin_keepalive WIN32 "${CMAKE_SOURCE_DIR}/tests/keepalive/keepalive_win.cpp")
target_link_libraries(velmarin_keepalive PRIVATE user32)

# The bare window that bench/startup.sh measures the program against.
add_executable(velmarin_bare_window WIN32 "${CMAKE_SOURCE_DIR}/bench/bare_window_win.cpp")
target_link_libraries(velmarin_bare_window PRIVATE gdi32 user32)
velmarin_warnings(velmarin_bare_window)
