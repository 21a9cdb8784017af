# Runs HOST with the library LIBRARY, and passes if it exits with 1 and says MESSAGE on the standard
# error stream: a host that cannot load the library tells why, and does not crash.
execute_process(COMMAND "${HOST}" --library "${LIBRARY}" -platform offscreen
                RESULT_VARIABLE result ERROR_VARIABLE error TIMEOUT 30)
if(NOT result STREQUAL "1" OR NOT error MATCHES "${MESSAGE}")
  message(FATAL_ERROR "Expected exit 1 and \"${MESSAGE}\", got \"${result}\" and \"${error}\"")
endif()
