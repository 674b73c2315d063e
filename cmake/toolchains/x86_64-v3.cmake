# x86-64 at the v3 level (AVX2, FMA, BMI2) with gcc: the builds where the
# native types meet SSE4.1 and later (where several SSE2 forms step aside
# for the portable expression) and where the 256-bit forms run as whole
# vectors.  It runs directly on a CPU with AVX2, FMA and BMI2, otherwise
# under qemu-x86_64, which emulates them.
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_C_FLAGS_INIT "-march=x86-64-v3")
set(CMAKE_CXX_FLAGS_INIT "-march=x86-64-v3")
set(quarn_cpu_flags "")
if(EXISTS /proc/cpuinfo)
  file(STRINGS /proc/cpuinfo quarn_cpu_flags REGEX "^flags" LIMIT_COUNT 1)
endif()
if(NOT quarn_cpu_flags MATCHES " avx2( |$)" OR NOT quarn_cpu_flags MATCHES " fma( |$)"
   OR NOT quarn_cpu_flags MATCHES " bmi2( |$)")
  set(CMAKE_SYSTEM_NAME Linux)
  set(CMAKE_SYSTEM_PROCESSOR x86_64)
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-x86_64 -cpu max)
endif()
