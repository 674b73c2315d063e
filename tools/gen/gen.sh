#!/bin/sh
# Prints the test-vector rows of one family, computed by the real
# instructions.
#
#   tools/gen/gen.sh x86  FAMILY [test ...] [--seed N] [--rows N]
#   tools/gen/gen.sh neon FAMILY [test ...] [--seed N] [--rows N]
#
# Builds tools/gen/<isa>/<family>.c (x86: the host compiler with AVX-512
# flags, run on this CPU; neon: aarch64-linux-gnu-gcc
# -march=armv8.2-a+dotprod, run under qemu-aarch64) and runs it.  A line
# "gen-flags: ..." in the generator's opening comment adds compiler flags.
# The build goes to $QUARN_GEN_BUILD (default build/gen in the repo), with
# a depfile beside it.
#
#   tools/gen/gen.sh --build-only ISA FAMILY   builds it, runs nothing
#   QUARN_GEN_PREBUILT=1 tools/gen/gen.sh ...  runs it as built before
#                                              (CTest gen-rows-current)
set -eu

build=1
run=1
[ "${QUARN_GEN_PREBUILT:-0}" = 1 ] && build=0
if [ "${1:-}" = --build-only ]; then
  run=0
  shift
fi
if [ $# -lt 2 ]; then
  sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
fi
isa=$1
family=$2
shift 2

root=$(cd "$(dirname "$0")/../.." && pwd)
src=$root/tools/gen/$isa/$family.c
[ -f "$src" ] || { echo "gen.sh: no generator $src" >&2; exit 2; }
out=${QUARN_GEN_BUILD:-$root/build/gen}
mkdir -p "$out"
exe=$out/$isa-$family

# Flags named in the generator itself, e.g. "gen-flags: -mavx512vbmi".
extra=$(sed -n 's/.*gen-flags: *\(-[^*]*\).*/\1/p' "$src" | head -n 1)
common="-std=c99 -O2 -Wall -Wextra -Werror -ffp-contract=off -I$root"

case $isa in
  x86|neon) ;;
  *)
    echo "gen.sh: unknown instruction set '$isa' (x86 or neon)" >&2
    exit 2
    ;;
esac
if [ $build = 1 ]; then
  case $isa in
    x86)
      ${CC:-gcc} $common -mavx512f -mavx512bw -mavx512dq -mavx512vl -mavx512cd \
        -mavx512vp2intersect -mfma -mpopcnt $extra -MD -MF "$exe.d" -o "$exe" "$src" -lm
      ;;
    neon)
      aarch64-linux-gnu-gcc $common -march=armv8.2-a+dotprod $extra -MD -MF "$exe.d" \
        -o "$exe" "$src" -lm
      ;;
  esac
elif [ ! -x "$exe" ]; then
  echo "gen.sh: $exe was not built (QUARN_GEN_PREBUILT)" >&2
  exit 1
fi
[ $run = 1 ] || exit 0

case $isa in
  x86)
    exec "$exe" "$@"
    ;;
  neon)
    if [ "$(uname -m)" = aarch64 ]; then
      exec "$exe" "$@"
    fi
    exec qemu-aarch64 -L /usr/aarch64-linux-gnu "$exe" "$@"
    ;;
esac
