cmake_minimum_required(VERSION 3.25)
# Runs PROGRAM (under EMULATOR, when cross-compiling) and requires its
# standard output, standard error and exit status to be exactly those in
# EXPECTED.stdout, EXPECTED.stderr and EXPECTED.status.  "@SOURCE@" in the
# expected text stands for the test source path the diagnostics name.
execute_process(
  COMMAND ${EMULATOR} ${PROGRAM}
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE status)

set(failed FALSE)
foreach(stream stdout stderr status)
  file(READ ${EXPECTED}.${stream} want)
  string(REPLACE "@SOURCE@" "${SOURCE}" want "${want}")
  if(stream STREQUAL "stdout")
    set(got "${out}")
  elseif(stream STREQUAL "stderr")
    set(got "${err}")
  else()
    set(got "${status}\n")
  endif()
  if(NOT got STREQUAL want)
    message("${stream} differs.\n--- expected\n${want}--- got\n${got}---")
    set(failed TRUE)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "${PROGRAM}: output differs from ${EXPECTED}.*")
endif()
