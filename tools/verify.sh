#!/bin/sh
# Runs the checks against the real instructions (CTest label "verify") of a
# configured and built tree and prints, per family, the functions checked,
# inputs tried and mismatches, every SKIP by name, and the first
# counterexample of each failing function.  Exits with ctest's status.
#
#   tools/verify.sh BUILD_DIR [extra ctest arguments]
#   tools/verify.sh build/x86_64-gcc -j2
set -u
if [ $# -lt 1 ] || [ ! -d "$1" ]; then
  sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
fi
dir=$1
shift
log=$dir/verify.log
start=$(date +%s)
ctest --test-dir "$dir" -L verify -V "$@" >"$log" 2>&1
rc=$?
# ctest -V prefixes each line of a test's output with "<test number>: ";
# a stable sort on it groups each test's lines, in test order
grep -E '^[0-9]+: ' "$log" | sort -s -n -t: -k1,1 | sed 's/^[0-9]*: //' |
  grep -E '^verify .*(functions checked|SKIPPED|recorded)|^  (SKIP|FAIL) |^    |^check-rows: |^gen literals: |^verify-coverage: |^harness: |: FAIL: |^  (in the source|generated):' |
  grep -v 'Test command:\|Working Directory:\|Environment variables:'
grep -E 'tests passed|tests failed|\*\*\*(Failed|Skipped|Not Run|Timeout)' "$log" | sed 's/^ *//'
echo "verify: $(($(date +%s) - start)) s, log in $log"
exit $rc
