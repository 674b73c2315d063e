# The consumer project's test: runs each of PROGRAMS (under EMULATOR when
# cross-compiling) and fails if any exits non-zero.  Lists come joined with "|".
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" PROGRAMS "${PROGRAMS}")
string(REPLACE "|" ";" EMULATOR "${EMULATOR}")
set(failed "")
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND ${EMULATOR} ${program}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message("${program}:\n${out}")
  if(NOT rc EQUAL 0)
    list(APPEND failed "${program} (${rc})")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "failed: ${failed}")
endif()
