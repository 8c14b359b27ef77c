# Checks the dynamic symbol table of a built plugin: it defines exactly the
# names the plugin host and the engine look up, and depends on no C++ runtime
# library that a server might lack.
#   cmake -DNM=<nm> -DOBJDUMP=<objdump> -DLIBRARY=<file> -DEXPECTED=<a;b;c> [-DINSTRUMENTED=ON] -P check_exports.cmake
# INSTRUMENTED: a sanitizer build, which adds type information of its own
# (_ZTI*, _ZTS*) and links the C++ runtime dynamically.
execute_process(COMMAND "${NM}" -D --defined-only "${LIBRARY}"
                OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot read the symbols of ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${symbols}")
set(exported)
foreach(line IN LISTS lines)
  # "<address> <type> <name>"; functions and data the library defines.
  if(line MATCHES "^[0-9a-fA-F]+ [TDBRVW] ([^ ]+)$")
    set(name "${CMAKE_MATCH_1}")
    if(NOT (INSTRUMENTED AND name MATCHES "^_ZT[IS]"))
      list(APPEND exported "${name}")
    endif()
  endif()
endforeach()
list(SORT exported)
set(expected ${EXPECTED})
list(SORT expected)
if(NOT exported STREQUAL expected)
  message(FATAL_ERROR "exported: ${exported}\nexpected: ${expected}")
endif()

if(NOT INSTRUMENTED)
  execute_process(COMMAND "${OBJDUMP}" -p "${LIBRARY}" OUTPUT_VARIABLE headers)
  if(headers MATCHES "NEEDED +(libstdc\\+\\+[^\n]*|libgcc_s[^\n]*)")
    message(FATAL_ERROR "${LIBRARY} needs ${CMAKE_MATCH_1}")
  endif()
endif()
message(STATUS "${LIBRARY}: ${exported}")
