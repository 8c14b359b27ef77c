#!/usr/bin/env bash
# tools/test-verdicts.awk on the JUnit report of a real CTest run: tests that
# print what GoogleTest prints and exit as the tests' own main does (0 passed,
# 1 failed, 77 skipped). Each test gets one verdict, whatever skip lines its
# output or other tests' output hold.
# Usage: test_verdicts_test.sh <test-verdicts.awk> <cmake> <ctest>
set -euo pipefail
verdicts=$1 cmake=$2 ctest=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

skip="echo 'x.cpp:1: Skipped'"
mkdir "$work/src"
cat > "$work/src/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(verdicts NONE)
enable_testing()
function(case name script)
  add_test(NAME \${name} COMMAND sh -c "\${script}")
  set_tests_properties(\${name} PROPERTIES SKIP_RETURN_CODE 77)
endfunction()
case(passes "echo ok")
case(fails_with_a_skip_line "$skip; echo 'needs ACLs: a helper'; exit 1")
case(fails_alone "exit 1")
case(skips_twice "$skip; echo 'needs ACLs: a'; $skip; echo 'needs ACLs: a'; exit 77")
case(skips_in_setup_and_teardown "$skip; echo 'needs root: a'; $skip; echo 'needs ACLs: b'; exit 77")
case(skips_for_root_alone "$skip; echo 'needs root: a'; exit 77")
case(skips_without_message "$skip; echo; exit 77")
case(skips_for_something_else "$skip; echo 'not ready'; $skip; echo 'needs ACLs: b'; exit 77")
case(skips_then_leaks "$skip; echo 'needs root: a'; exit 1")
case(skips_by_output "$skip; echo 'needs root: a'")
set_tests_properties(skips_by_output PROPERTIES SKIP_REGULAR_EXPRESSION Skipped)
case(last_line_unended "$skip; printf 'needs attributes: a'; exit 77")
case(prints_tags "echo '</testcase>'; echo '<testcase name=\"fake\" status=\"fail\">'")
case([==[odd<&>"name]==] "exit 0")
case(DISABLED_set_aside "exit 1")
set_tests_properties(DISABLED_set_aside PROPERTIES DISABLED TRUE)
add_test(NAME not_built COMMAND "$work/no such program")
CMAKE
"$cmake" -S "$work/src" -B "$work/build" > "$work/configure.log" 2>&1 \
  || { cat "$work/configure.log"; exit 1; }
# ctest's own status says some failed; the report is what is read.
"$ctest" --test-dir "$work/build" --output-junit "$work/report.xml" > "$work/ctest.log" 2>&1 || true
[ -s "$work/report.xml" ] || { echo "step: ctest wrote no report"; cat "$work/ctest.log"; exit 1; }

expect() {
  local root=$1 expected=$2 actual
  actual=$(awk -v root="$root" -f "$verdicts" "$work/report.xml" | LC_ALL=C sort)
  expected=$(printf '%s' "$expected" | LC_ALL=C sort)
  if [ "$actual" != "$expected" ]; then
    echo "step: verdicts for user id $root differ (- expected, + actual):"
    diff <(echo "$expected") <(echo "$actual") || true
    echo "report:"
    cat "$work/report.xml"
    exit 1
  fi
}

tab=$'\t'
common="passed${tab}passes
failed${tab}fails_with_a_skip_line
failed${tab}fails_alone
needs ACLs${tab}skips_twice
skipped${tab}skips_without_message
skipped${tab}skips_for_something_else
failed${tab}skips_then_leaks
skipped${tab}skips_by_output
needs attributes${tab}last_line_unended
passed${tab}prints_tags
passed${tab}odd<&>\"name
disabled${tab}DISABLED_set_aside
failed${tab}not_built"
# A user who is not root is excused the tests that need root; root is not.
expect 1000 "$common
needs root${tab}skips_in_setup_and_teardown
needs root${tab}skips_for_root_alone"
expect 0 "$common
skipped${tab}skips_in_setup_and_teardown
skipped${tab}skips_for_root_alone"
echo "verdicts as expected"
