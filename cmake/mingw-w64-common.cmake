# What the Windows cross builds share: Debian's MinGW-w64 GCC for the target IKT_MINGW_TARGET (the
# posix threading flavour, which has std::thread and friends), its tests run under Wine in a
# prefix of the Windows kind IKT_WINEARCH. Included by the toolchain file of each target.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${IKT_MINGW_TARGET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${IKT_MINGW_TARGET}-g++-posix)
set(CMAKE_RC_COMPILER ${IKT_MINGW_TARGET}-windres)

# Libraries and headers come from the MinGW tree only; programs run at build time from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${IKT_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ runtime and the threads library linked in, so that a program needs no MinGW DLL.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Cross-built programs run under Wine, in a prefix of this build tree's own (made by the build,
# see cmake/wine_tests.cmake) rather than the user's ~/.wine, a 32-bit Windows (win32) or a 64-bit
# one (win64). Wine's debug chatter is off, and the .NET and HTML engines it would offer to
# download are left out.
set(IKT_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
set(IKT_WINE_ENVIRONMENT WINEPREFIX=${IKT_WINEPREFIX} WINEARCH=${IKT_WINEARCH} WINEDEBUG=-all
                         WINEDLLOVERRIDES=mscoree,mshtml=)
# Each program runs on the loader of its own bits. Debian's `wine` takes the 32-bit loader whenever
# wine32 is installed, and that starts a 64-bit program as a second process, which outlives the
# first.
if(IKT_WINEARCH STREQUAL "win64")
  set(IKT_WINE_LOADER /usr/lib/wine/wine64)
else()
  set(IKT_WINE_LOADER /usr/lib/wine/wine)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR env ${IKT_WINE_ENVIRONMENT} ${IKT_WINE_LOADER})
