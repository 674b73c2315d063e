# quarn_math_library(<var>): the library a program links for the C math
# functions quarn's headers call (fmaf and fma for a fused multiply-add on a
# target without one, sqrtf, floorf, ceilf, truncf, nearbyintf where the
# compiler does not make them an instruction, and at -O0): "m" where a libm
# links with the project's compiler, empty where there is none.  Where the C
# library itself holds these functions libm is empty or an alias, so linking
# it costs nothing.  Used by quarn's build and by the installed package, where
# the compiler is that of the project loading it.
include_guard(GLOBAL)
include(CheckSourceCompiles)
include(CMakePushCheckState)

function(quarn_math_library out)
  get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
  if("C" IN_LIST languages)
    set(lang C)
  elseif("CXX" IN_LIST languages)
    set(lang CXX)
  elseif(UNIX AND NOT APPLE)
    # no compiler to ask yet: the common case
    set(${out} m PARENT_SCOPE)
    return()
  else()
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  cmake_push_check_state(RESET)
  set(CMAKE_REQUIRED_LIBRARIES m)
  set(CMAKE_REQUIRED_QUIET ON)
  check_source_compiles(${lang} [[
#include <math.h>
int main(int argc, char **argv) {
  (void)argv;
  return (int)fmaf((float)argc, 2.0f, 1.0f);
}
]] QUARN_HAVE_LIBM)
  cmake_pop_check_state()
  if(QUARN_HAVE_LIBM)
    set(${out} m PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()
