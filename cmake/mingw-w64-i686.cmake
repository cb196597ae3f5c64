# Cross build for 32-bit Windows with MinGW-w64, its tests run under Wine's 32-bit Windows (Wine's
# i386 side, Debian's wine32). The program runs on 64-bit Windows as well.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(IKT_MINGW_TARGET i686-w64-mingw32)
set(IKT_WINEARCH win32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
