# How test sources become test programs.
#
# Every family test source (test/x86/*.c, test/x86/avx512/*.c,
# test/arm/neon/*.c) is discovered and built in four variants: native-c,
# emul-c, native-cpp, emul-cpp.  The C++ variants compile a copy of the source
# with a .cpp extension under the same relative path in the build tree, so
# diagnostics name that file.  Adding a family means adding its source.

set(QUARN_WARNING_FLAGS -Wall -Wextra)
# On x86-64 without AVX, GCC notes once per program that the ABI for passing
# 32- and 64-byte aligned parameters changed in GCC 4.6: a note, not a
# warning, but one in every build line.  The headers turn the -Wpsabi
# warnings off themselves; nothing else needs the flag.
if(CMAKE_C_COMPILER_ID STREQUAL "GNU" AND CMAKE_SIZEOF_VOID_P EQUAL 8
   AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
  list(APPEND QUARN_WARNING_FLAGS -Wno-psabi)
endif()
if(QUARN_WERROR)
  list(APPEND QUARN_WARNING_FLAGS -Werror)
endif()

# Diagnostics name the test source relative to the tree it lies in.  The
# build tree may lie inside the source tree; the compilers apply the last
# matching map, so the build tree's comes last.
set(QUARN_PREFIX_MAPS
    -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=
    -fmacro-prefix-map=${PROJECT_BINARY_DIR}/=)

function(quarn_configure_test_target target lang)
  target_link_libraries(${target} PRIVATE quarn)
  target_compile_options(${target} PRIVATE
      -O2 -ffp-contract=off -fopenmp-simd ${QUARN_WARNING_FLAGS} ${QUARN_PREFIX_MAPS})
  target_compile_definitions(${target} PRIVATE QUARN_ENABLE_OPENMP)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()

# The source a language compiles: the file itself for C, its .cpp copy in
# the build tree for C++.
function(quarn_source_for_lang out src lang)
  if(lang STREQUAL "cpp")
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${src})
    string(REGEX REPLACE "\\.c$" ".cpp" rel_cpp ${rel})
    configure_file(${src} ${PROJECT_BINARY_DIR}/${rel_cpp} COPYONLY)
    set(${out} ${PROJECT_BINARY_DIR}/${rel_cpp} PARENT_SCOPE)
  else()
    set(${out} ${src} PARENT_SCOPE)
  endif()
endfunction()

# Variants for an AVX-512 target (avx512-native-c, avx512-emul-c): the x86
# headers take their whole-vector forms where the compiler targets
# AVX-512BW (QUARN_WHOLE_512), which the default -march never does.  The
# programs may use the target's instructions anywhere, main included, so a
# constructor built without the flags (test/avx512-cpu.c) runs first and
# skips them (77) on a CPU that lacks any of the features below: those
# -march=icelake-server turns on that code generation can use.
set(QUARN_AVX512_FLAGS -march=icelake-server)
set(QUARN_AVX512_CPU_FEATURES
    "avx512f avx512bw avx512dq avx512vl avx512cd avx512vbmi avx512vbmi2"
    " avx512ifma avx512vnni avx512bitalg avx512vpopcntdq"
    " avx avx2 fma f16c bmi bmi2 lzcnt movbe popcnt gfni vaes vpclmulqdq")
string(CONCAT QUARN_AVX512_CPU_FEATURES ${QUARN_AVX512_CPU_FEATURES})
set(QUARN_SKIP_STATUS 77)

function(quarn_require_avx512_target)
  include(CheckCCompilerFlag)
  check_c_compiler_flag("${QUARN_AVX512_FLAGS}" QUARN_HAVE_AVX512_FLAGS)
  if(NOT CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$" OR NOT CMAKE_SIZEOF_VOID_P EQUAL 8
     OR NOT QUARN_HAVE_AVX512_FLAGS)
    message(FATAL_ERROR "QUARN_AVX512_TESTS needs an x86_64 compiler that takes ${QUARN_AVX512_FLAGS}")
  endif()
endfunction()

# The first of the CPU features named (as /proc/cpuinfo spells them) that
# this machine lacks, or "" when it has them all or cannot tell.
function(quarn_host_cpu_lacks out)
  set(lacks "")
  if(EXISTS /proc/cpuinfo)
    file(STRINGS /proc/cpuinfo flags REGEX "^flags" LIMIT_COUNT 1)
    foreach(feature IN LISTS ARGN)
      if(flags AND NOT flags MATCHES "[ \t]${feature}( |$)")
        set(lacks ${feature})
        break()
      endif()
    endforeach()
  endif()
  set(${out} "${lacks}" PARENT_SCOPE)
endfunction()

function(quarn_avx512_cpu_check out)
  if(NOT TARGET quarn-avx512-cpu)
    add_library(quarn-avx512-cpu OBJECT ${PROJECT_SOURCE_DIR}/test/avx512-cpu.c)
    quarn_configure_test_target(quarn-avx512-cpu c)
    target_compile_definitions(quarn-avx512-cpu PRIVATE
        "QUARN_TEST_CPU_FEATURES=\"${QUARN_AVX512_CPU_FEATURES}\"")
  endif()
  set(${out} $<TARGET_OBJECTS:quarn-avx512-cpu> PARENT_SCOPE)
endfunction()

# One program variant: name.variant, its CTest test of the same name.
function(quarn_add_test_variant name src variant label)
  string(REGEX MATCH "^(avx512-)?(native|emul)-(c|cpp)$" _ ${variant})
  set(target_isa ${CMAKE_MATCH_1})
  set(mode ${CMAKE_MATCH_2})
  set(lang ${CMAKE_MATCH_3})
  quarn_source_for_lang(source ${src} ${lang})
  set(target ${name}.${variant})
  add_executable(${target} ${source})
  quarn_configure_test_target(${target} ${lang})
  target_compile_definitions(${target} PRIVATE "QUARN_TEST_LABEL=\"${label}\"")
  if(mode STREQUAL "emul")
    target_compile_definitions(${target} PRIVATE QUARN_NO_NATIVE)
  elseif(QUARN_EXPECT_NATIVE)
    target_compile_definitions(${target} PRIVATE QUARN_TEST_EXPECT_NATIVE)
  endif()
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES LABELS "family;${mode};${lang}")
  if(target_isa)
    quarn_avx512_cpu_check(cpu_check)
    target_sources(${target} PRIVATE ${cpu_check})
    target_compile_options(${target} PRIVATE ${QUARN_AVX512_FLAGS})
    set_tests_properties(${target} PROPERTIES
        LABELS "family;avx512;${mode};${lang}" SKIP_RETURN_CODE ${QUARN_SKIP_STATUS})
  endif()
endfunction()

# Every test source directly in dir, as <prefix><base>-test, in every
# variant of QUARN_VARIANTS and those given after the prefix.
function(quarn_add_family_tests dir prefix)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.c)
  list(SORT sources)
  foreach(src IN LISTS sources)
    get_filename_component(base ${src} NAME_WLE)
    string(REPLACE "." "_" label ${base})
    foreach(variant IN LISTS QUARN_VARIANTS ARGN)
      quarn_add_test_variant(${prefix}${base}-test ${src} ${variant} ${label})
    endforeach()
  endforeach()
endfunction()

function(quarn_add_common_test)
  foreach(lang c cpp)
    quarn_source_for_lang(source ${PROJECT_SOURCE_DIR}/test/common/common.c ${lang})
    add_executable(common-test.${lang} ${source})
    quarn_configure_test_target(common-test.${lang} ${lang})
    add_test(NAME common-test.${lang} COMMAND common-test.${lang})
    set_tests_properties(common-test.${lang} PROPERTIES LABELS "common;${lang}")
  endforeach()
endfunction()

# The harness checks itself: each program under test/harness runs and its
# stdout, stderr and exit status must be exactly those recorded beside it.
function(quarn_add_harness_tests)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/test/harness/*.c)
  foreach(src IN LISTS sources)
    get_filename_component(base ${src} NAME_WLE)
    get_filename_component(dir ${src} DIRECTORY)
    foreach(lang c cpp)
      set(target harness-${base}.${lang})
      quarn_source_for_lang(source ${src} ${lang})
      add_executable(${target} ${source})
      quarn_configure_test_target(${target} ${lang})
      target_compile_definitions(${target} PRIVATE "QUARN_TEST_LABEL=\"${base}\"")
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${src})
      if(lang STREQUAL "cpp")
        string(REGEX REPLACE "\\.c$" ".cpp" rel ${rel})
      endif()
      add_test(NAME ${target}
               COMMAND ${CMAKE_COMMAND}
                 "-DPROGRAM=$<TARGET_FILE:${target}>"
                 "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
                 "-DEXPECTED=${dir}/${base}"
                 "-DSOURCE=${rel}"
                 -P ${PROJECT_SOURCE_DIR}/cmake/RunAndCompare.cmake)
      set_tests_properties(${target} PROPERTIES LABELS "harness;${lang}")
    endforeach()
  endforeach()
endfunction()
