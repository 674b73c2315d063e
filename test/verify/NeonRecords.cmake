# The records that the NEON differential checks replay where the
# instructions cannot run: each check, built for AArch64 with
# aarch64-linux-gnu-gcc, runs the real instructions under qemu-aarch64 and
# writes their outputs to <dir>/neon-<family>.record.  A record depends only
# on the check's source and the headers it includes, never on the host that
# replays it, so a matrix makes them once (test/verify/neon-records, then
# QUARN_VERIFY_NEON_RECORDS=<dir> in every build that replays); a build on its
# own makes them itself (test/verify/CMakeLists.txt).

set(QUARN_VERIFY_DIR ${CMAKE_CURRENT_LIST_DIR})
set(QUARN_VERIFY_NEON_FLAGS -march=armv8.2-a+dotprod)

file(GLOB verify_neon_sources CONFIGURE_DEPENDS ${QUARN_VERIFY_DIR}/neon/*.c)
list(SORT verify_neon_sources)

# Extra compiler flags a check names in a line "verify-flags: ..." of its
# opening comment (an instruction set beyond the defaults).
function(quarn_verify_extra_flags out src)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src})
  file(STRINGS ${src} line REGEX "verify-flags:" LIMIT_COUNT 1)
  set(flags "")
  if(line MATCHES "verify-flags:[ ]*([^*]*)")
    string(STRIP "${CMAKE_MATCH_1}" flags)
    separate_arguments(flags UNIX_COMMAND "${flags}")
  endif()
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

find_program(QUARN_VERIFY_AARCH64_CC aarch64-linux-gnu-gcc)
find_program(QUARN_VERIFY_QEMU_AARCH64 qemu-aarch64)
if(QUARN_VERIFY_AARCH64_CC AND QUARN_VERIFY_QEMU_AARCH64)
  set(QUARN_VERIFY_CAN_RECORD ON)
else()
  set(QUARN_VERIFY_CAN_RECORD OFF)
endif()

# Per check: target verify-neon-<family>-record (part of ALL), which makes
# <dir>/neon-<family>.record.  Warning flags after the directory.
function(quarn_verify_neon_records dir)
  set(root ${QUARN_VERIFY_DIR}/../..)
  get_filename_component(root ${root} ABSOLUTE)
  foreach(src IN LISTS verify_neon_sources)
    get_filename_component(family ${src} NAME_WLE)
    quarn_verify_extra_flags(extra ${src})
    set(ref_exe ${dir}/neon-${family}.aarch64)
    set(record ${dir}/neon-${family}.record)
    add_custom_command(OUTPUT ${ref_exe}
        COMMAND ${QUARN_VERIFY_AARCH64_CC} -std=c99 -O2 -ffp-contract=off
                ${ARGN} ${QUARN_VERIFY_NEON_FLAGS} ${extra}
                -I${root} -MD -MF ${ref_exe}.d -o ${ref_exe} ${src} -lm
        DEPFILE ${ref_exe}.d
        DEPENDS ${src}
        COMMENT "Building the AArch64 reference of neon/${family}"
        VERBATIM)
    add_custom_command(OUTPUT ${record}
        COMMAND ${QUARN_VERIFY_QEMU_AARCH64} -L /usr/aarch64-linux-gnu ${ref_exe} --record ${record}
        DEPENDS ${ref_exe}
        COMMENT "Recording the AArch64 instructions of neon/${family}"
        VERBATIM)
    add_custom_target(verify-neon-${family}-record ALL DEPENDS ${record})
  endforeach()
endfunction()
