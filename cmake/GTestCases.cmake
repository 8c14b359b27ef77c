# Read by CTest, not by CMake: registers one CTest entry per test case of a
# GoogleTest program. launcher_add_gtest writes, for each program, a file that
# CTest includes before it runs the folder's tests; that file sets these
# variables and then includes this one:
#   gtest_target             the program's target name
#   gtest_program            the built program
#   gtest_emulator           the command that runs it (qemu-i386 in the 32-bit
#                            build), empty for programs that run as they are
#   gtest_working_directory  where its tests run
#   gtest_environment        the ENVIRONMENT of its tests (a list)
#   gtest_skip_status        the exit status of a run that only skipped
#   gtest_list_timeout       seconds the listing may take
#   gtest_cases_file         where the registered cases are kept
# The cases are listed at test time, not at build time, so a build never runs
# a test program (the 32-bit ones need qemu).
#
# Each entry runs its one case in a process of its own and is a skip only by
# its exit status (SKIP_RETURN_CODE): never by its output, which also holds a
# skip line when the run goes on to fail at exit.

# A program that is not built gets one entry in its place, for its path:
# CTest cannot start it and counts that entry as not run.
if(NOT EXISTS "${gtest_program}")
  add_test("${gtest_target}_NOT_BUILT" "${gtest_program}")
  return()
endif()

# A value as a bracket argument: kept as it is, semicolons and quotes too, by
# a closing bracket the value does not hold.
function(gtest_bracket out value)
  set(level "=")
  string(FIND "${value}" "]${level}]" found)
  while(NOT found EQUAL -1)
    string(APPEND level "=")
    string(FIND "${value}" "]${level}]" found)
  endwhile()
  set(${out} "[${level}[${value}]${level}]" PARENT_SCOPE)
endfunction()

function(gtest_list_cases)
  set(list_command ${gtest_emulator} "${gtest_program}" --gtest_list_tests)
  execute_process(
    COMMAND ${list_command}
    WORKING_DIRECTORY "${gtest_working_directory}"
    TIMEOUT ${gtest_list_timeout}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE errors)
  if(NOT status STREQUAL "0")
    list(JOIN list_command " " shown)
    message(FATAL_ERROR "${gtest_target}: listing its tests failed (${status}): ${shown}\n${listing}${errors}")
  endif()

  # The list is one line per suite ("Suite.") followed by one indented line
  # per test; either may carry a note on its type or value parameter
  # ("  # GetParam() = ..."), which is not part of the name. Only names made
  # of letters, digits, '_' and '/' are taken, so a name is also its own
  # --gtest_filter pattern.
  string(REGEX REPLACE "  # [^\n]*" "" names "${listing}")
  if(NOT names MATCHES "^[A-Za-z0-9_/.\n ]*$")
    message(FATAL_ERROR "${gtest_target}: test names other than letters, digits, '_' and '/' in its list:\n${listing}")
  endif()
  string(REPLACE "\n" ";" lines "${names}")

  gtest_bracket(program "${gtest_program}")
  set(command "")
  foreach(word IN LISTS gtest_emulator)
    gtest_bracket(word "${word}")
    string(APPEND command "${word} ")
  endforeach()
  string(APPEND command "${program}")
  gtest_bracket(working_directory "${gtest_working_directory}")
  gtest_bracket(environment "${gtest_environment}")

  set(cases "# The test cases of ${gtest_target}, from its --gtest_list_tests.\n")
  set(tests "")
  set(suite "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Za-z0-9_/]+)\\.$")
      set(suite "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  ([A-Za-z0-9_/]+)$" AND NOT suite STREQUAL "")
      set(test "${suite}.${CMAKE_MATCH_1}")
      list(APPEND tests "${test}")
      gtest_bracket(name "${test}")
      gtest_bracket(filter "--gtest_filter=${test}")
      string(APPEND cases
        "add_test(${name} ${command} ${filter})\n"
        "set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${working_directory}"
        " ENVIRONMENT ${environment} SKIP_RETURN_CODE ${gtest_skip_status})\n")
      # GoogleTest runs a disabled test only when asked to, and a run that
      # filters for it alone would pass having run nothing.
      if(test MATCHES "(^|[./])DISABLED_")
        string(APPEND cases "set_tests_properties(${name} PROPERTIES DISABLED TRUE)\n")
      endif()
    elseif(NOT line STREQUAL "")
      message(FATAL_ERROR "${gtest_target}: a line of its test list that names no suite or test: '${line}'\n${listing}")
    endif()
  endforeach()
  string(APPEND cases "set(gtest_cases [==[${tests}]==])\n")
  file(WRITE "${gtest_cases_file}" "${cases}")
endfunction()

# Listed again when the program, its settings (the file that included this
# one) or this file changed since.
foreach(source "${gtest_program}" "${CMAKE_PARENT_LIST_FILE}" "${CMAKE_CURRENT_LIST_FILE}")
  if(NOT EXISTS "${gtest_cases_file}" OR "${source}" IS_NEWER_THAN "${gtest_cases_file}")
    gtest_list_cases()
    break()
  endif()
endforeach()
include("${gtest_cases_file}")

# CTest sets a test's properties by its name, so two programs' tests of one
# name would both run with the folder and environment of the second, and a
# report could not say which of them failed: a name that another program of
# the build already took stops CTest.
foreach(test IN LISTS gtest_cases)
  get_property(owner GLOBAL PROPERTY "launcher_gtest_case:${test}")
  if(owner)
    message(FATAL_ERROR "${gtest_target}: its test ${test} has the name of a test of ${owner}; "
      "each test needs a name of its own in a build (rename one of the suites)")
  endif()
  set_property(GLOBAL PROPERTY "launcher_gtest_case:${test}" "${gtest_target}")
endforeach()
