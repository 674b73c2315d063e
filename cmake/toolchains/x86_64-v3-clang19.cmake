# x86-64 at the v3 level (AVX2, FMA, BMI2) with clang 19: Clang's own
# routes through the steps where the native types meet SSE4.1 and later,
# and its whole 256-bit forms.  Runs as the gcc build does (x86_64-v3.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/x86_64-v3.cmake)
set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
