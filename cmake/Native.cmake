# Native build: the pure code (no Windows headers) with its tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the benchmarks.
set(VELMARIN_SANITIZE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)

add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
target_compile_options(gtest PRIVATE ${VELMARIN_SANITIZE})
target_compile_options(gtest_main PRIVATE ${VELMARIN_SANITIZE})

# The layers twice: a checked build of the pure code for the tests, an
# optimised one for the benchmarks.
velmarin_embed_assets(velmarin_layer_ui_sources)
velmarin_add_layers(_checked)
velmarin_add_layers("")
foreach(layer IN LISTS velmarin_layers)
  target_compile_options(velmarin_${layer}_checked PUBLIC ${VELMARIN_SANITIZE} PRIVATE -O1)
  target_link_options(velmarin_${layer}_checked PUBLIC ${VELMARIN_SANITIZE})
  target_compile_options(velmarin_${layer} PRIVATE -O2)
endforeach()

file(GLOB_RECURSE native_tests CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/*_test.cpp")
list(FILTER native_tests EXCLUDE REGEX "_win_test\\.cpp$")
file(GLOB_RECURSE native_test_support CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/support/*.cpp")
list(FILTER native_test_support EXCLUDE REGEX "_win\\.cpp$")
add_executable(velmarin_tests ${native_tests} ${native_test_support})
target_include_directories(velmarin_tests PRIVATE "${CMAKE_SOURCE_DIR}/tests")
# zlib lets the asset test inflate a PNG to look at its pixels.
find_package(ZLIB REQUIRED)
target_link_libraries(velmarin_tests PRIVATE velmarin_app_checked gtest gmock gtest_main ZLIB::ZLIB)
target_compile_definitions(velmarin_tests PRIVATE VELMARIN_ASSET_DIR="${VELMARIN_ASSETS}")
velmarin_warnings(velmarin_tests)
include(GoogleTest)
gtest_discover_tests(velmarin_tests DISCOVERY_MODE PRE_TEST)

find_package(benchmark REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(PIXMAN REQUIRED IMPORTED_TARGET pixman-1)
file(GLOB bench_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/bench/*.cpp")
# Benchmarks that are Windows programs (*_win.cpp) are built by cmake/Windows.cmake.
list(FILTER bench_sources EXCLUDE REGEX "_win\\.cpp$")
if(bench_sources)
  # The edit box's benchmark drives the control through the tests' fake window.
  add_executable(velmarin_bench ${bench_sources} "${CMAKE_SOURCE_DIR}/tests/support/fake_host.cpp"
                 "${CMAKE_SOURCE_DIR}/tests/support/kit_harness.cpp")
  target_link_libraries(velmarin_bench PRIVATE velmarin_app benchmark::benchmark PkgConfig::PIXMAN)
  target_include_directories(velmarin_bench PRIVATE "${CMAKE_SOURCE_DIR}/bench" "${CMAKE_SOURCE_DIR}/tests")
  target_compile_options(velmarin_bench PRIVATE -O2)
  target_compile_definitions(velmarin_bench PRIVATE VELMARIN_ASSET_DIR="${VELMARIN_ASSETS}")
  velmarin_warnings(velmarin_bench)
endif()
