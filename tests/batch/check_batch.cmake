# Runs the built terval-batch with ARGS (";"-separated) in the locale LOCALE and checks its exit
# status against STATUS and its standard output against the file EXPECTED, when given; its standard
# error, without the final line break, against ERR when given (with XDG_RUNTIME_DIR unset, which
# makes Qt itself speak), or its start against ERR_START (the system's reason after it speaks the
# language of the installed messages).
set(unset)
if(DEFINED ERR OR DEFINED ERR_START)
  set(unset --unset=XDG_RUNTIME_DIR)
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${unset} LC_ALL=${LOCALE} ${BATCH} ${ARGS}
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
if(DEFINED ERR)
  string(REGEX REPLACE "\n$" "" err "${err}")
  if(NOT err STREQUAL ERR)
    message(FATAL_ERROR "standard error:\n${err}\nexpected:\n${ERR}")
  endif()
endif()
if(DEFINED ERR_START)
  string(LENGTH "${ERR_START}" length)
  string(SUBSTRING "${err}" 0 ${length} start)
  if(NOT start STREQUAL ERR_START OR err MATCHES "\n.")
    message(FATAL_ERROR "standard error:\n${err}\nexpected one line starting:\n${ERR_START}")
  endif()
endif()
