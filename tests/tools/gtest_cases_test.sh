#!/usr/bin/env bash
# cmake/GTestCases.cmake registers the cases of two test programs, stand-ins
# that print a GoogleTest list: with names of their own both are listed; a
# case whose name the other program already has stops CTest, naming both.
# Usage: gtest_cases_test.sh <GTestCases.cmake> <cmake> <ctest>
set -euo pipefail
cases_module=$1 cmake=$2 ctest=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# program <name> <suite>: a stand-in whose list holds <suite>.InfoRecord.
program() {
  printf '#!/bin/sh\nprintf "%s.\\n  InfoRecord\\n"\n' "$2" > "$work/$1"
  chmod +x "$work/$1"
}
program first Frame
program second_unique OtherFrame
program second_clash Frame

mkdir "$work/src"
cat > "$work/src/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(cases NONE)
enable_testing()
# One registration file per program, as launcher_add_gtest writes them.
foreach(target IN ITEMS first second)
  set(program "$work/\${target}")
  if(target STREQUAL "second")
    set(program "$work/second_\${SECOND}")
  endif()
  file(WRITE "\${CMAKE_BINARY_DIR}/\${target}_discover.cmake" "
set(gtest_target \${target})
set(gtest_program [==[\${program}]==])
set(gtest_emulator \"\")
set(gtest_working_directory [==[\${CMAKE_BINARY_DIR}]==])
set(gtest_environment \"\")
set(gtest_skip_status 77)
set(gtest_list_timeout 60)
set(gtest_cases_file [==[\${CMAKE_BINARY_DIR}/\${target}_cases.cmake]==])
include([==[$cases_module]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "\${CMAKE_BINARY_DIR}/\${target}_discover.cmake")
endforeach()
CMAKE

# listing <second> <expected status>: the output of ctest -N for the build
# whose second program is second_<second>.
listing() {
  "$cmake" -S "$work/src" -B "$work/$1" -DSECOND="$1" > "$work/$1.configure.log" 2>&1 \
    || { echo "step: configure with second_$1"; cat "$work/$1.configure.log"; exit 1; }
  local status=0
  "$ctest" --test-dir "$work/$1" -N > "$work/$1.log" 2>&1 || status=$?
  if [ $((status != 0)) -ne "$2" ]; then
    echo "step: ctest -N with second_$1 exited $status"
    cat "$work/$1.log"
    exit 1
  fi
}

listing unique 0
for name in Frame.InfoRecord OtherFrame.InfoRecord; do
  grep -q "Test *#[0-9]*: $name\$" "$work/unique.log" \
    || { echo "step: names of their own: $name not listed"; cat "$work/unique.log"; exit 1; }
done

listing clash 1
# CMake wraps its error text; the words are what count.
message=$(tr -s ' \n' ' ' < "$work/clash.log")
expected="second: its test Frame.InfoRecord has the name of a test of first"
[[ $message == *"$expected"* ]] \
  || { echo "step: a name taken twice: no '$expected'"; cat "$work/clash.log"; exit 1; }
echo "names checked"
