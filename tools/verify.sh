#!/bin/sh
# Runs the checks against the real instructions (CTest label "verify") of a
# configured and built tree and prints, per family, the functions checked,
# inputs tried and mismatches, every SKIP by name, and the first
# counterexample of each failing function.  Exits with ctest's status.
# With --summary it runs nothing and prints the same from the tree's last
# ctest run (Testing/Temporary/LastTest.log), e.g. after the whole suite.
#
#   tools/verify.sh BUILD_DIR [extra ctest arguments]
#   tools/verify.sh build/x86_64-gcc -j2
#   tools/verify.sh --summary build/x86_64-gcc
set -u
summary=0
if [ "${1:-}" = "--summary" ]; then
  summary=1
  shift
fi
if [ $# -lt 1 ] || [ ! -d "$1" ]; then
  sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
fi
dir=$1
shift

report() {
  grep -E '^verify[: ].*(functions checked|SKIPPED|recorded)|^  (SKIP|FAIL) |^    |^check-rows: |^gen literals: |^verify-coverage: |^harness: |: FAIL: |^  (in the source|generated):'
}

if [ $summary -eq 1 ]; then
  last=$dir/Testing/Temporary/LastTest.log
  [ -f "$last" ] || { echo "verify.sh: no $last: run ctest first" >&2; exit 2; }
  report <"$last"
  n=$(grep -c '^verify .*functions checked' "$last")
  echo "verify: $n check runs reported in $last"
  exit 0
fi

log=$dir/verify.log
start=$(date +%s)
ctest --test-dir "$dir" -L verify -V "$@" >"$log" 2>&1
rc=$?
# ctest -V prefixes each line of a test's output with "<test number>: ";
# a stable sort on it groups each test's lines, in test order
grep -E '^[0-9]+: ' "$log" | sort -s -n -t: -k1,1 | sed 's/^[0-9]*: //' | report
grep -E 'tests passed|tests failed|\*\*\*(Failed|Skipped|Not Run|Timeout)' "$log" | sed 's/^ *//'
echo "verify: $(($(date +%s) - start)) s, log in $log"
exit $rc
