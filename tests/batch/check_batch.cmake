# Runs the built terval-batch with ARGS (";"-separated) in the locale LOCALE and checks its exit
# status against STATUS and its standard output against the file EXPECTED, when given.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=${LOCALE} ${BATCH} ${ARGS}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\n${err}")
endif()
if(EXPECTED)
  file(READ ${EXPECTED} expected)
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "output:\n${out}\nexpected:\n${expected}")
  endif()
endif()
