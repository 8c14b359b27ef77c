# 32-bit x86 Linux: the build game servers load. Built with the host's
# compiler in -m32 mode (g++-multilib); the 32-bit tests run under qemu-i386,
# since the machines that build this cannot run 32-bit programs themselves.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)

set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_C_FLAGS_INIT "-m32 -march=i686")
set(CMAKE_CXX_FLAGS_INIT "-m32 -march=i686")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-m32")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-m32")

find_program(LAUNCHER_QEMU_I386 qemu-i386 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${LAUNCHER_QEMU_I386}")

# Debian's GoogleTest libraries are 64-bit only: find_package(GTest) finds a
# package that builds googletest from its sources in this build instead.
set(GTest_DIR "${CMAKE_CURRENT_LIST_DIR}/../tests/plugins/host/gtest32" CACHE PATH "" FORCE)
set(CMAKE_FIND_PACKAGE_PREFER_CONFIG ON)
