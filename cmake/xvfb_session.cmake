# cmake -DACTION=start|stop -DDISPLAY_NUMBER=N -DPIDFILE=file -P xvfb_session.cmake
#
# start: a private X server on display N for the cross-built programs that open windows under
# Wine, with its output away from ctest's; one left by an interrupted run is ended first.
# stop: ends it.
find_program(XVFB Xvfb REQUIRED)
if(EXISTS ${PIDFILE})
  file(READ ${PIDFILE} pid)
  string(STRIP "${pid}" pid)
  execute_process(COMMAND kill ${pid} ERROR_QUIET)
  file(REMOVE ${PIDFILE})
endif()
if(ACTION STREQUAL "start")
  # Started through a shell so that it outlives this script; -noreset keeps each client's
  # connection cheap.
  execute_process(
    COMMAND sh -c "${XVFB} :${DISPLAY_NUMBER} -screen 0 1280x1024x24 -nolisten tcp -noreset \
                   </dev/null >/dev/null 2>&1 & echo $! > ${PIDFILE}"
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Xvfb :${DISPLAY_NUMBER} could not be started")
  endif()
  # Ready once its socket is there.
  foreach(attempt RANGE 100)
    if(EXISTS /tmp/.X11-unix/X${DISPLAY_NUMBER})
      return()
    endif()
    execute_process(COMMAND sleep 0.05)
  endforeach()
  message(FATAL_ERROR "Xvfb :${DISPLAY_NUMBER} did not come up")
elseif(NOT ACTION STREQUAL "stop")
  message(FATAL_ERROR "ACTION is start or stop, not '${ACTION}'")
endif()
