# Shared build helpers.

# Warnings and sanitizers for every target of ours.
function(tt_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(TT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(TT_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# tt_library(NAME SOURCES ... [DEPS ...]): a static library of one folder, included from the project root.
function(tt_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  tt_target_options(${name})
endfunction()

# tt_test(NAME SOURCES ... [DEPS ...]): a GoogleTest executable registered with CTest.
function(tt_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  tt_target_options(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "TT_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# tt_bench(NAME SOURCES ... [DEPS ...]): a Google Benchmark executable (run by hand, see README).
function(tt_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  tt_target_options(${name})
endfunction()
