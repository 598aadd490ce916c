# Runs one headless script against an empty save folder made for it.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${RUNNER} --headless --script ${SCRIPT} --save-dir ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "script failed (${rc}): ${SCRIPT}")
endif()
