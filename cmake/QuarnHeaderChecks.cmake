# Every library header compiles on its own, silently, as C99 and as C++11,
# with native paths on and off; all headers together compile as C11 and as
# C++14, C++17 and C++20.  "Silently" means under the warnings users turn on
# (QUARN_HEADER_WARNINGS) with -Werror and no -Wno- flag.  These are
# build-time checks: a header that fails them fails the build.  Also a CTest
# test for the rules a reader would otherwise check by eye
# (scripts/check-header-rules).

file(GLOB_RECURSE QUARN_HEADERS CONFIGURE_DEPENDS
     RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/quarn/*.h)
list(SORT QUARN_HEADERS)

set(QUARN_HEADER_CHECK_DIR ${PROJECT_BINARY_DIR}/header-checks)

# The warnings the README promises silence under (-Wuseless-cast is g++'s
# only); the README's examples build with them too.
set(QUARN_USER_WARNINGS
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
    -Wcast-align -Wcast-qual -Wundef)
set(QUARN_USER_WARNINGS_CXX -Wold-style-cast)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND QUARN_USER_WARNINGS_CXX -Wuseless-cast)
endif()
set(QUARN_HEADER_WARNINGS
    ${QUARN_USER_WARNINGS} $<$<COMPILE_LANGUAGE:CXX>:${QUARN_USER_WARNINGS_CXX}> -Werror)

function(quarn_header_check name lang std mode headers)
  set(sources "")
  if(lang STREQUAL "c")
    set(ext c)
  else()
    set(ext cpp)
  endif()
  foreach(h IN LISTS headers)
    string(MAKE_C_IDENTIFIER ${h} id)
    set(src ${QUARN_HEADER_CHECK_DIR}/${name}/${id}.${ext})
    file(CONFIGURE OUTPUT ${src} CONTENT "#include \"${h}\"\n")
    list(APPEND sources ${src})
  endforeach()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE -O2 ${QUARN_HEADER_WARNINGS})
  if(mode STREQUAL "emul")
    target_compile_definitions(${name} PRIVATE QUARN_NO_NATIVE)
  endif()
  if(lang STREQUAL "c")
    set_target_properties(${name} PROPERTIES C_STANDARD ${std} C_EXTENSIONS OFF)
  else()
    set_target_properties(${name} PROPERTIES CXX_STANDARD ${std} CXX_EXTENSIONS OFF)
  endif()
endfunction()

function(quarn_add_header_checks)
  if(NOT QUARN_HEADERS)
    return()
  endif()
  # one translation unit with every header, for the standards checked as a whole
  set(all_src ${QUARN_HEADER_CHECK_DIR}/all.h)
  set(all_content "")
  foreach(h IN LISTS QUARN_HEADERS)
    string(APPEND all_content "#include \"${h}\"\n")
  endforeach()
  file(CONFIGURE OUTPUT ${all_src} CONTENT "${all_content}")
  # each header alone catches one that leans on a header it does not
  # include; on every host, since the code paths differ per host
  foreach(mode native emul)
    quarn_header_check(header-check-c99-${mode} c 99 ${mode} "${QUARN_HEADERS}")
    quarn_header_check(header-check-cxx11-${mode} cxx 11 ${mode} "${QUARN_HEADERS}")
    quarn_header_check(header-check-c11-${mode} c 11 ${mode} "${all_src}")
    foreach(std 14 17 20)
      quarn_header_check(header-check-cxx${std}-${mode} cxx ${std} ${mode} "${all_src}")
    endforeach()
  endforeach()
endfunction()

quarn_add_header_checks()

find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME header-rules
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-header-rules
                   ${PROJECT_SOURCE_DIR})
  set_tests_properties(header-rules PROPERTIES LABELS "rules")
  # FUNCTIONS.md lists what the headers define, as tools/public_names.py reads it
  add_test(NAME functions-list
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/public_names.py
                   --check ${PROJECT_SOURCE_DIR}/FUNCTIONS.md)
  set_tests_properties(functions-list PROPERTIES LABELS "rules")
endif()

# Every C block of the README compiles as C and C++ under the warnings above
# and runs (cmake/ReadmeExamples.cmake).
separate_arguments(quarn_readme_c UNIX_COMMAND "${CMAKE_C_FLAGS}")
separate_arguments(quarn_readme_cxx UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
list(APPEND quarn_readme_c -O2 ${QUARN_USER_WARNINGS} -Werror)
list(APPEND quarn_readme_cxx -O2 ${QUARN_USER_WARNINGS} ${QUARN_USER_WARNINGS_CXX} -Werror)
string(JOIN "|" quarn_readme_c ${quarn_readme_c})
string(JOIN "|" quarn_readme_cxx ${quarn_readme_cxx})
string(JOIN "|" quarn_readme_emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
add_test(NAME readme-examples
         COMMAND ${CMAKE_COMMAND}
                 -DREADME=${PROJECT_SOURCE_DIR}/README.md
                 -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                 -DWORK_DIR=${PROJECT_BINARY_DIR}/readme-examples
                 -DC_COMPILER=${CMAKE_C_COMPILER}
                 -DCXX_COMPILER=${CMAKE_CXX_COMPILER}
                 "-DC_FLAGS=${quarn_readme_c}"
                 "-DCXX_FLAGS=${quarn_readme_cxx}"
                 "-DEMULATOR=${quarn_readme_emulator}"
                 -P ${PROJECT_SOURCE_DIR}/cmake/ReadmeExamples.cmake)
set_tests_properties(readme-examples PROPERTIES LABELS "rules")
