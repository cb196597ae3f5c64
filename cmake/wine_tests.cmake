# Running the cross-built tests under Wine, in the prefix IKT_WINEPREFIX of the toolchain file.
find_program(IKT_WINEBOOT wineboot)
find_program(IKT_WINESERVER wineserver)
if(NOT IKT_WINEBOOT OR NOT IKT_WINESERVER OR NOT DEFINED IKT_WINEPREFIX)
  message(FATAL_ERROR "The tests run under Wine: install Debian's wine and wine64 packages and "
                      "configure with a toolchain file cmake/mingw-w64-*.cmake")
endif()
# A 32-bit prefix needs Wine's 32-bit loader, which Debian's wine32 (of the i386 architecture)
# brings; without it every test would fail alike.
find_program(IKT_WINE32_LOADER wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(IKT_WINEARCH STREQUAL "win32" AND NOT IKT_WINE32_LOADER)
  message(FATAL_ERROR "The 32-bit build's tests run under Wine's 32-bit side: install Debian's "
                      "wine32:i386 (scripts/test does, after dpkg --add-architecture i386)")
endif()

# The prefix is made fresh by the build: ctest asks each test program for its cases before any
# test could set it up, and a prefix made on first use would be made by several programs at once.
# The registry is written when the Wine server ends, so the build waits for that.
set(stamp ${IKT_WINEPREFIX}/system.reg)
add_custom_command(
  OUTPUT ${stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${IKT_WINEPREFIX}
  COMMAND env ${IKT_WINE_ENVIRONMENT} ${IKT_WINEBOOT} -i
  COMMAND env ${IKT_WINE_ENVIRONMENT} ${IKT_WINESERVER} -w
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
