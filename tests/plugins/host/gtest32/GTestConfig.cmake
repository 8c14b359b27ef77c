# GoogleTest for the 32-bit build, compiled from Debian's source package
# (/usr/src/googletest) with the build's own compiler flags. Offers the same
# targets as the installed package: GTest::gtest, GTest::gtest_main,
# GTest::gmock, GTest::gmock_main.
if(NOT TARGET gtest)
  set(_gtest_source /usr/src/googletest)
  if(NOT EXISTS "${_gtest_source}/CMakeLists.txt")
    set(GTest_FOUND FALSE)
    set(GTest_NOT_FOUND_MESSAGE "googletest sources not found in ${_gtest_source} (package googletest)")
    return()
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  # Not our code: its warnings are not ours to turn into errors.
  set(_launcher_werror ${CMAKE_COMPILE_WARNING_AS_ERROR})
  set(CMAKE_COMPILE_WARNING_AS_ERROR OFF)
  add_subdirectory("${_gtest_source}" "${CMAKE_BINARY_DIR}/googletest32" EXCLUDE_FROM_ALL SYSTEM)
  set(CMAKE_COMPILE_WARNING_AS_ERROR ${_launcher_werror})
  # GCC 12 at -O2 on 32-bit targets takes a std::string concatenation in
  # gtest.cc (UrlEncode) for an overlapping copy of 2 GiB: a known false
  # positive of -Wrestrict inside libstdc++, not a fault of the code.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(gtest PRIVATE -Wno-restrict)
  endif()
endif()
foreach(_lib gtest gtest_main gmock gmock_main)
  if(NOT TARGET GTest::${_lib})
    add_library(GTest::${_lib} ALIAS ${_lib})
  endif()
endforeach()
set(GTest_FOUND TRUE)
