# cmake -DACTION=start|stop -DWINEBOOT=... -DWINESERVER=... -P wine_session.cmake, with the
# prefix's WINEPREFIX in the environment.
#
# start: a Wine server kept for a minute after its last program (so that it ends by itself should
# stop never come), and the system processes Wine runs beside every program, all with their
# output away from ctest's: a process holding a test's output open makes ctest wait for its end.
# A server left by an interrupted run is ended first.
# stop: ends the server and those processes.
if(ACTION STREQUAL "start")
  execute_process(COMMAND ${WINESERVER} -k ERROR_QUIET)
  execute_process(COMMAND ${WINESERVER} -w)
  foreach(command "${WINESERVER};-p60" "${WINEBOOT}")
    execute_process(COMMAND ${command} RESULT_VARIABLE result
                    INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "${command} failed: ${result}")
    endif()
  endforeach()
elseif(ACTION STREQUAL "stop")
  execute_process(COMMAND ${WINESERVER} -k ERROR_QUIET)
else()
  message(FATAL_ERROR "ACTION is start or stop, not '${ACTION}'")
endif()
