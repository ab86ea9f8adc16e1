# Runs hulvenor_startup with one command line and checks its exit status and that its
# output holds the expected text.
# cmake -DPROBE=... -DARGUMENTS=a;b -DSTATUS=N -DEXPECTED=text -P ProbeCommandLine.cmake
execute_process(COMMAND ${PROBE} ${ARGUMENTS} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output
                TIMEOUT 20)
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, not ${STATUS}:\n${output}")
endif()
string(FIND "${output}" "${EXPECTED}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no '${EXPECTED}' in:\n${output}")
endif()
