# 32-bit x86 as the compiler targets it by default: no MMX, no SSE, floats in
# x87 registers (FLT_EVAL_METHOD 2), so only the portable code runs.  The
# rest as for the SSE2 build.
include(${CMAKE_CURRENT_LIST_DIR}/i686-linux-gnu.cmake)
set(CMAKE_C_FLAGS_INIT "-march=i686 -mno-sse")
set(CMAKE_CXX_FLAGS_INIT "-march=i686 -mno-sse")
