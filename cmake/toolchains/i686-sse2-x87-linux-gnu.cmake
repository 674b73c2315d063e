# 32-bit x86 with SSE2 but floats in x87 registers, as gcc compiles for i686
# when given -msse2 alone (-mfpmath=387 is its 32-bit default): the native
# SSE2 paths are on while scalar float and double arithmetic keeps
# FLT_EVAL_METHOD 2, the limits the README names for x87.  The rest as for
# the SSE2 build.
include(${CMAKE_CURRENT_LIST_DIR}/i686-linux-gnu.cmake)
set(CMAKE_C_FLAGS_INIT "-msse2")
set(CMAKE_CXX_FLAGS_INIT "-msse2")
