# Cross build for 64-bit Windows with Debian's MinGW-w64 GCC (the posix threading flavour, which
# has std::thread and friends), its tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and headers come from the MinGW tree only; programs run at build time from the host.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ runtime and the threads library linked in, so that a program needs no MinGW DLL.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Cross-built programs run under Wine, in a prefix of this build tree's own (made by the build,
# see cmake/wine_tests.cmake) rather than the user's ~/.wine. Wine's debug chatter is off, and the
# .NET and HTML engines it would offer to download are left out.
set(IKT_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
set(IKT_WINE_ENVIRONMENT WINEPREFIX=${IKT_WINEPREFIX} WINEDEBUG=-all
                         WINEDLLOVERRIDES=mscoree,mshtml=)
set(CMAKE_CROSSCOMPILING_EMULATOR env ${IKT_WINE_ENVIRONMENT} wine)
