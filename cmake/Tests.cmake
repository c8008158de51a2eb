# Unit tests, play scripts and benchmarks. All are found by globbing.

option(BUILD_BENCHMARKS "Build bin/benchmarks as part of the default target" ON)

enable_testing()
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib openssl)
include(GoogleTest)

add_library(test_support INTERFACE)
target_include_directories(test_support INTERFACE tests)
target_link_libraries(test_support INTERFACE play_scripts GTest::gmock)
add_dependencies(test_support content test-content)

glob_sources(test_sources tests)
list(FILTER test_sources EXCLUDE REGEX "/tests/fuzz/")
add_executable(unit_tests tests/main.cpp ${test_sources})
# The tests of the platform layer drive SDL directly.
target_link_libraries(unit_tests PRIVATE test_support PkgConfig::Httplib PkgConfig::Sdl)
# g++ cannot see that a stale `Ref` throws before it is followed, so only certain uses count.
target_compile_options(unit_tests PRIVATE
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<CONFIG:Release>>:-Wuse-after-free=1>)
precompile(unit_tests <gmock/gmock.h> <gtest/gtest.h> [["game.h"]])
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

add_test(NAME content COMMAND check-content)
add_test(NAME test-content COMMAND check-content
  --content ${PROJECT_BINARY_DIR}/content --content ${PROJECT_BINARY_DIR}/test-content)
set_tests_properties(content test-content PROPERTIES LABELS content)

# Screenshots that scripts take land in the build folder.
file(GLOB_RECURSE play_scripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/play/*.play)
foreach(script ${play_scripts})
  add_test(NAME ${script} COMMAND playtest ${PROJECT_SOURCE_DIR}/tests/${script})
  set_tests_properties(${script} PROPERTIES LABELS play ENVIRONMENT LC_ALL=C.UTF-8 TIMEOUT 600)
endforeach()

add_test(NAME programs COMMAND ${PROJECT_SOURCE_DIR}/tests/programs.sh $<TARGET_FILE_DIR:thirtyone>)
set_tests_properties(programs PROPERTIES LABELS programs TIMEOUT 600)

add_test(NAME real-window COMMAND xvfb-run -a -s "-screen 0 960x540x24"
  ${PROJECT_SOURCE_DIR}/tests/real_window.sh $<TARGET_FILE:thirtyone>)
set_tests_properties(real-window PROPERTIES LABELS window TIMEOUT 600)

# The short forms of scripts/abuse.sh.
function(add_abuse name)
  add_test(NAME abuse/${name}
    COMMAND ${PROJECT_SOURCE_DIR}/tests/abuse/${name}.sh $<TARGET_FILE_DIR:playtest> ${ARGN})
  set_tests_properties(abuse/${name} PROPERTIES LABELS abuse SKIP_RETURN_CODE 77 TIMEOUT 1200)
endfunction()
add_abuse(monkey 20)
add_abuse(disk)
add_abuse(content 1)
add_abuse(saves 100)
add_abuse(machine)
