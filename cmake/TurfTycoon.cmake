# Shared build helpers.

# The test programs each link the whole game; lld links them several times faster than ld.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" TT_HAVE_LLD)
if(TT_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# With TT_PCH the outside headers that most files include are parsed once per build, not once per
# file: one header for the game's libraries and one, with GoogleTest, for the tests. The sanitizer
# build uses it; the optimised builds do not, since GCC 12 then reports false array bounds in the
# standard library's inlined string code as if it were ours. Through ccache (4.7) a precompiled
# header would make every file a cache miss, so a cached build goes without.
set(TT_PCH_HEADERS <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory>
  <optional> <string> <string_view> <unordered_map> <vector> <gmpxx.h> <nlohmann/json.hpp>)
if(TT_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  message(STATUS "Precompiled headers off: this build goes through ccache")
  set(TT_PCH OFF)
endif()
function(tt_pch_hosts)
  if(NOT TT_PCH)
    return()
  endif()
  set(empty ${CMAKE_BINARY_DIR}/pch-host.cpp)
  if(NOT EXISTS ${empty})
    file(WRITE ${empty} "")
  endif()
  add_library(tt_pch_library OBJECT ${empty})
  target_link_libraries(tt_pch_library PRIVATE nlohmann_json::nlohmann_json PkgConfig::GMPXX)
  tt_target_options(tt_pch_library)
  target_precompile_headers(tt_pch_library PRIVATE ${TT_PCH_HEADERS})
  if(TT_TESTS)
    add_library(tt_pch_test OBJECT ${empty})
    target_link_libraries(tt_pch_test PRIVATE nlohmann_json::nlohmann_json PkgConfig::GMPXX GTest::gtest GTest::gmock)
    tt_target_options(tt_pch_test)
    target_precompile_headers(tt_pch_test PRIVATE ${TT_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
  endif()
endfunction()

# Warnings and sanitizers for every target of ours.
function(tt_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(TT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(TT_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    # clang 14's function-type check (one GCC does not have) makes its assembler fail on some
    # files ("cannot represent a difference across sections").
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      target_compile_options(${target} PRIVATE -fno-sanitize=function)
    endif()
  endif()
endfunction()

# tt_library(NAME SOURCES ... [DEPS ...]): a static library of one folder, included from the project root.
function(tt_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  tt_target_options(${name})
  if(TT_PCH)
    target_precompile_headers(${name} REUSE_FROM tt_pch_library)
  endif()
  set_property(GLOBAL APPEND PROPERTY TT_LIBRARIES ${name})
endfunction()

# tt_folder_library(NAME DEPS ...): the library of a game folder, made of every source file of
# the folder and its subfolders, so a subsystem grows without shared build edits. A folder with no
# sources yet is an interface library that passes its dependencies on.
function(tt_folder_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    tt_library(${name} SOURCES ${sources} DEPS ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# Scripts and entity templates register themselves from static initialisers in their own files,
# which a plain static link drops when nothing names them. An executable that runs game content
# takes every library of ours whole, once, ahead of the ordinary link (which then adds nothing).
function(tt_link_whole target)
  get_property(libraries GLOBAL PROPERTY TT_LIBRARIES)
  set(files)
  foreach(library IN LISTS libraries)
    list(APPEND files "$<TARGET_FILE:${library}>")
  endforeach()
  target_link_libraries(${target} PRIVATE ${libraries})
  target_link_options(${target} PRIVATE "LINKER:--whole-archive" ${files} "LINKER:--no-whole-archive")
endfunction()

# Libraries below the game code, whose tests need no game registrations.
set(TT_BASE_LIBRARIES tt_ecs tt_files tt_session tt_engine tt_present tt_localization tt_economy tt_app_cli)

# tt_test(NAME SOURCES ... [DEPS ...]): a GoogleTest executable registered with CTest.
function(tt_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  tt_target_options(${name})
  if(TT_PCH)
    target_precompile_headers(${name} REUSE_FROM tt_pch_test)
  endif()
  set(base_only TRUE)
  foreach(dep IN LISTS ARG_DEPS)
    if(NOT dep IN_LIST TT_BASE_LIBRARIES AND NOT dep MATCHES "^\\$<")
      set(base_only FALSE)
    endif()
  endforeach()
  if(NOT base_only)
    tt_link_whole(${name})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "TT_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# tt_use_producing_city(TARGET): the target opens the saved two-hour city (bench/buildings/ProducingCity.h).
function(tt_use_producing_city target)
  target_compile_definitions(${target} PRIVATE TT_CITY_SAVE_DIR="${PROJECT_SOURCE_DIR}/bench/buildings/producing-city")
endfunction()

# tt_bench(NAME SOURCES ... [DEPS ...]): a Google Benchmark executable (run by hand, see README).
function(tt_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  tt_target_options(${name})
endfunction()
