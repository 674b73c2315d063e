# Builds every C block of README.md (a block opened by ```c) as C99 and as
# C++11 with the warnings the README promises and -Werror, and runs each
# program: a block that stops compiling, warns or exits non-zero fails CTest
# readme-examples.  Script mode:
#
#   cmake -DREADME=README.md -DSOURCE_DIR=<tree> -DWORK_DIR=<dir>
#         -DC_COMPILER=cc -DCXX_COMPILER=c++ "-DC_FLAGS=-O2|-Wall|..."
#         "-DCXX_FLAGS=..." ["-DEMULATOR=qemu-i386|-L|/usr/i686-linux-gnu"]
#         -P ReadmeExamples.cmake
#
# Lists come joined with "|": a ";" would split the argument on its way here.

cmake_minimum_required(VERSION 3.25)

foreach(v README SOURCE_DIR WORK_DIR C_COMPILER CXX_COMPILER)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "readme-examples: ${v} is not set")
  endif()
endforeach()
foreach(v C_FLAGS CXX_FLAGS EMULATOR)
  string(REPLACE "|" ";" ${v} "${${v}}")
endforeach()

file(READ ${README} text)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

set(n 0)
set(failures "")
while(TRUE)
  string(FIND "${text}" "\n```c\n" start)
  if(start EQUAL -1)
    break()
  endif()
  math(EXPR start "${start} + 6")
  string(SUBSTRING "${text}" ${start} -1 text)
  string(FIND "${text}" "\n```" end)
  if(end EQUAL -1)
    message(FATAL_ERROR "readme-examples: a C block in ${README} is never closed")
  endif()
  math(EXPR end "${end} + 1")
  string(SUBSTRING "${text}" 0 ${end} block)
  string(SUBSTRING "${text}" ${end} -1 text)
  math(EXPR n "${n} + 1")

  foreach(lang c cpp)
    set(src ${WORK_DIR}/example-${n}.${lang})
    set(exe ${WORK_DIR}/example-${n}-${lang})
    file(WRITE ${src} "${block}")
    if(lang STREQUAL "c")
      set(compile ${C_COMPILER} -std=c99 ${C_FLAGS})
    else()
      set(compile ${CXX_COMPILER} -std=c++11 ${CXX_FLAGS})
    endif()
    execute_process(COMMAND ${compile} -I${SOURCE_DIR} ${src} -o ${exe} -lm
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(out)
      message("${src}: the compiler says:\n${out}")
    endif()
    if(NOT rc EQUAL 0)
      list(APPEND failures "example ${n} does not compile as ${lang}")
      continue()
    endif()
    execute_process(COMMAND ${EMULATOR} ${exe}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    message("example ${n} (${lang}) printed: ${out}")
    if(NOT rc EQUAL 0)
      list(APPEND failures "example ${n} (${lang}) exits with ${rc}")
    endif()
  endforeach()
endwhile()

if(n EQUAL 0)
  message(FATAL_ERROR "readme-examples: no C block in ${README}")
endif()
if(failures)
  string(REPLACE ";" "\n  " failures "${failures}")
  message(FATAL_ERROR "readme-examples: ${n} blocks, failures:\n  ${failures}")
endif()
message("readme-examples: ${n} blocks built as C and C++ and run")
