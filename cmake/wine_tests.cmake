# Running the cross-built tests under Wine, in the prefix IKT_WINEPREFIX of the toolchain file.
find_program(IKT_WINEBOOT wineboot)
find_program(IKT_WINESERVER wineserver)
if(NOT IKT_WINEBOOT OR NOT IKT_WINESERVER OR NOT DEFINED IKT_WINEPREFIX)
  message(FATAL_ERROR "The tests run under Wine: install Debian's wine and wine64 packages and "
                      "configure with a toolchain file cmake/mingw-w64-*.cmake")
endif()
# The loader of the build's bits (see the toolchain file); the 32-bit one is Debian's wine32, of
# the i386 architecture. Without it every test would fail alike.
if(NOT EXISTS ${IKT_WINE_LOADER})
  message(FATAL_ERROR "The tests run on Wine's loader ${IKT_WINE_LOADER}: install Debian's "
                      "wine64, and for the 32-bit build wine32:i386 (scripts/test does both)")
endif()
# The tests that start a program as `wine PROGRAM` find that loader first on their PATH, as a
# script that runs it under its own name: the loader takes the name it is started by for its bits.
set(IKT_WINE_PATH ${CMAKE_BINARY_DIR}/wine-loader)
file(WRITE ${IKT_WINE_PATH}/wine "#!/bin/sh\nexec ${IKT_WINE_LOADER} \"$@\"\n")
file(CHMOD ${IKT_WINE_PATH}/wine PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
     GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The prefix is made fresh by the build: ctest asks each test program for its cases before any
# test could set it up, and a prefix made on first use would be made by several programs at once.
# The registry is written when the Wine server ends, so the build waits for that.
set(stamp ${IKT_WINEPREFIX}/system.reg)
add_custom_command(
  OUTPUT ${stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${IKT_WINEPREFIX}
  COMMAND env ${IKT_WINE_ENVIRONMENT} ${IKT_WINEBOOT} -i
  COMMAND env ${IKT_WINE_ENVIRONMENT} ${IKT_WINESERVER} -w
  # Tahoma, which Windows has among its own fonts, from Debian's fonts-wine into the prefix's.
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/wine/fonts/tahoma.ttf
          /usr/share/wine/fonts/tahomabd.ttf ${IKT_WINEPREFIX}/drive_c/windows/Fonts/
  COMMENT "Making the Wine prefix the tests run in"
  VERBATIM)
add_custom_target(wine_prefix ALL DEPENDS ${stamp})

# One Wine server for the whole run, the fixture "wine" (see cmake/wine_session.cmake): without
# it each test would start Wine's system processes anew and wait for them to end.
foreach(action start stop)
  add_test(NAME wine_session_${action}
           COMMAND ${CMAKE_COMMAND} -DACTION=${action} -DWINEBOOT=${IKT_WINEBOOT}
                   -DWINESERVER=${IKT_WINESERVER} -P ${CMAKE_CURRENT_LIST_DIR}/wine_session.cmake)
  set_tests_properties(wine_session_${action} PROPERTIES ENVIRONMENT "${IKT_WINE_ENVIRONMENT}")
endforeach()
set_tests_properties(wine_session_start PROPERTIES FIXTURES_SETUP wine)

# The programs that open windows get a private X server of a number of this build tree's own, and
# so does the Wine server they share: its desktop process draws there too.
string(MD5 tree_hash ${CMAKE_BINARY_DIR})
string(SUBSTRING ${tree_hash} 0 2 tree_hash)
math(EXPR IKT_TEST_DISPLAY "0x${tree_hash} + 300")
foreach(action start stop)
  add_test(NAME display_${action}
           COMMAND ${CMAKE_COMMAND} -DACTION=${action} -DDISPLAY_NUMBER=${IKT_TEST_DISPLAY}
                   -DPIDFILE=${CMAKE_BINARY_DIR}/xvfb.pid
                   -P ${CMAKE_CURRENT_LIST_DIR}/xvfb_session.cmake)
endforeach()
# Both belong to the fixture "wine": the X server comes up before the Wine server and goes after it.
set_tests_properties(display_start PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(display_stop PROPERTIES FIXTURES_CLEANUP wine DEPENDS wine_session_stop)
set_tests_properties(wine_session_start PROPERTIES DEPENDS display_start
                     ENVIRONMENT "${IKT_WINE_ENVIRONMENT};DISPLAY=:${IKT_TEST_DISPLAY}")
set_tests_properties(wine_session_stop PROPERTIES FIXTURES_CLEANUP wine)
