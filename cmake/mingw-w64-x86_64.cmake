# Cross build for 64-bit Windows with MinGW-w64, its tests run under Wine's 64-bit Windows.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(IKT_MINGW_TARGET x86_64-w64-mingw32)
set(IKT_WINEARCH win64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
