# AArch64 with clang 19, against Debian's AArch64 cross sysroot and GCC
# runtime, run under qemu-aarch64.  Clang takes its own routes through some
# steps where GCC takes others; this build runs them.  The target goes in
# the flags so that every compile of the suite (README examples, consumer
# checks) gets it too.
include(${CMAKE_CURRENT_LIST_DIR}/aarch64-linux-gnu.cmake)
set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_C_FLAGS_INIT "--target=aarch64-linux-gnu")
set(CMAKE_CXX_FLAGS_INIT "--target=aarch64-linux-gnu")
