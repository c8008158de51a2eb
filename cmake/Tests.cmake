# Unit tests, play scripts and benchmarks. All are found by globbing.

option(BUILD_BENCHMARKS "Build bin/benchmarks as part of the default target" ON)

enable_testing()
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
include(GoogleTest)

add_globbed_library(test_support FOLDERS tests/support USES play_scripts GTest::gmock)

glob_sources(test_sources tests)
list(FILTER test_sources EXCLUDE REGEX "/tests/(fuzz|support)/")
add_executable(unit_tests tests/main.cpp ${test_sources})
target_link_libraries(unit_tests PRIVATE test_support PkgConfig::Httplib)
gtest_discover_tests(unit_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTIES LABELS unit)

glob_sources(bench_sources bench)
if(bench_sources)
  add_executable(benchmarks ${bench_sources})
  target_link_libraries(benchmarks PRIVATE test_support benchmark::benchmark_main)
  if(NOT BUILD_BENCHMARKS)
    set_target_properties(benchmarks PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
endif()
