# Runs the spelling check on a fixture and expects it to fail with the given exit status and exactly
# the expected report: every planted fault named with its place, and nothing else.
execute_process(COMMAND ${PYTHON} ${CHECK} --hunspell ${HUNSPELL} --words ${WORDS} ${EXPORT}
                WORKING_DIRECTORY ${FIXTURES}
                RESULT_VARIABLE result ERROR_VARIABLE errors)
file(READ ${FIXTURES}/${EXPECTED} expected)
if(NOT result STREQUAL STATUS)
  message(FATAL_ERROR "the spelling check exited with ${result}, not ${STATUS}:\n${errors}")
endif()
if(NOT errors STREQUAL expected)
  message(FATAL_ERROR "unexpected report:\n${errors}\nexpected:\n${expected}")
endif()
