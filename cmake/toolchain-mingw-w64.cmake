# Cross build of the Windows program with Debian's MinGW-w64 (posix threads):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(PLENWICK_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PLENWICK_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PLENWICK_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${PLENWICK_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${PLENWICK_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# One executable a user double-clicks: no MinGW runtime DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# Test programs run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")
