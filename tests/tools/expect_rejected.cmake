# Runs bank-compile on one bad topic file and expects a failure that names the file and line, and
# no output written.
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${BANK_COMPILE} --output ${OUTPUT} ${TOPIC_FILE}
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(result EQUAL 0)
  message(FATAL_ERROR "bank-compile accepted ${TOPIC_FILE}")
endif()
if(NOT errors MATCHES "bad_flag.txt:7: flag must be true or false, not \"igen\"")
  message(FATAL_ERROR "unexpected message:\n${errors}")
endif()
if(EXISTS ${OUTPUT})
  message(FATAL_ERROR "bank-compile wrote ${OUTPUT} although the bank is bad")
endif()
