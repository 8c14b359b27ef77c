# Checks a built Windows plugin DLL from its headers (objdump -p): it exports
# exactly the names the plugin host looks up, undecorated, and needs no
# runtime DLL of the compiler that a server machine may lack.
#
#   cmake -DOBJDUMP=<objdump> -DDLL=<file> -DEXPORTS=<a;b;...> -P check_dll_exports.cmake
execute_process(COMMAND ${OBJDUMP} -p ${DLL} OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} -p ${DLL} failed")
endif()

# "[   0] GetEntityAPI2" lines of the name pointer table, which ends at the
# first empty line.
string(FIND "${headers}" "[Ordinal/Name Pointer] Table" start)
if(start LESS 0)
  message(FATAL_ERROR "${DLL} has no export names")
endif()
string(SUBSTRING "${headers}" ${start} -1 table)
string(FIND "${table}" "\n\n" end)
string(SUBSTRING "${table}" 0 ${end} table)
string(REGEX MATCHALL "\n[\t ]*\\[[\t ]*[0-9]+\\] [^\n]+" rows "${table}")
set(names)
foreach(row IN LISTS rows)
  string(REGEX REPLACE "^\n[\t ]*\\[[\t ]*[0-9]+\\] " "" name "${row}")
  string(STRIP "${name}" name)
  list(APPEND names "${name}")
endforeach()
list(SORT names)
set(expected ${EXPORTS})
list(SORT expected)
if(NOT names STREQUAL expected)
  message(FATAL_ERROR "exports are '${names}', expected '${expected}'")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
foreach(import IN LISTS imports)
  if(import MATCHES "libstdc|libgcc|libwinpthread")
    message(FATAL_ERROR "the DLL depends on a compiler runtime: ${import}")
  endif()
endforeach()
message(STATUS "exports: ${names}; imports: ${imports}")
