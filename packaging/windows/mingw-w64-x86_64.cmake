# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the posix-threads compilers, whose
# std::thread and std::mutex the framework needs).
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=packaging/windows/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VUSKO_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VUSKO_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VUSKO_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${VUSKO_MINGW}-windres)
set(CMAKE_AR ${VUSKO_MINGW}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${VUSKO_MINGW}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers for Windows come from MinGW's own tree and the folders named in
# VUSKO_WINDOWS_LIBRARIES (the image libraries that build-libraries.sh builds); programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${VUSKO_MINGW})
if(VUSKO_WINDOWS_LIBRARIES)
    list(APPEND CMAKE_FIND_ROOT_PATH ${VUSKO_WINDOWS_LIBRARIES})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests and tools built for Windows run under wine.
find_program(VUSKO_WINE wine)
if(VUSKO_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${VUSKO_WINE})
endif()

# One program with no MinGW libraries beside it: the C and C++ runtimes and the threads are
# linked in, and static libraries are preferred over import libraries.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
