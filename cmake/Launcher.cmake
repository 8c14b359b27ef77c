# Shared build settings: warnings, sanitizers, test registration.

option(LAUNCHER_WERROR "Treat compiler warnings in the project's own code as errors" OFF)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wno-unused-parameter)
endif()
# Every target takes this on creation; third-party code built here (the
# 32-bit googletest) turns it off for its own targets.
set(CMAKE_COMPILE_WARNING_AS_ERROR ${LAUNCHER_WERROR})

if(LAUNCHER_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The exit status of a test program whose run skipped its tests and passed
# none (the automake convention); CTest knows a skip by this status alone.
set(LAUNCHER_TEST_SKIP_STATUS 77)

# Registers a GoogleTest executable with CTest, one CTest entry per test case,
# each in its own process (front-end tests each start their own application).
# Front-end tests run on Qt's offscreen platform. The program gets the tests'
# own main (tests/test_main.cpp), which exits with LAUNCHER_TEST_SKIP_STATUS
# when it skipped, and CTest takes a skip from that status alone. CMake's
# gtest_discover_tests also takes one from a skip line in the output, which a
# run that goes on to leak or crash at exit prints too, and no property can
# take that rule back; so GTestCases.cmake lists the cases instead, when
# CTest reads the tests.
function(launcher_add_gtest target)
  target_link_libraries(${target} PRIVATE launcher_test_main)
  set(environment
    "QT_QPA_PLATFORM=offscreen"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  set(discover_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_discover.cmake")
  file(GENERATE OUTPUT "${discover_file}" CONTENT
"# Lists the test cases of ${target} for CTest (see cmake/GTestCases.cmake).
set(gtest_target [==[${target}]==])
set(gtest_program [==[$<TARGET_FILE:${target}>]==])
set(gtest_emulator [==[$<TARGET_PROPERTY:${target},CROSSCOMPILING_EMULATOR>]==])
set(gtest_working_directory [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(gtest_environment [==[${environment}]==])
set(gtest_skip_status ${LAUNCHER_TEST_SKIP_STATUS})
set(gtest_list_timeout 120)
set(gtest_cases_file [==[${CMAKE_CURRENT_BINARY_DIR}/${target}_cases.cmake]==])
include([==[${CMAKE_CURRENT_FUNCTION_LIST_DIR}/GTestCases.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${discover_file}")
  # Parsing the GoogleTest header is most of a test file's compile time.
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <filesystem> <functional> <string> <vector>)
endfunction()

include(Assets)

# Registers a shell test that runs built programs on a virtual X server of its
# own and drives them with real input events (see tests/x11/xsession.sh).
# Arguments after the script are passed to it, typically built programs as
# $<TARGET_FILE:...> generator expressions.
function(launcher_add_x11_test name script)
  add_test(NAME ${name} COMMAND bash "${script}" ${ARGN})
  set_tests_properties(${name} PROPERTIES
    TIMEOUT 180
    LABELS x11
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()
