#!/bin/sh
# Builds the consumer programs (project/app.c, project/app.cpp) against quarn
# one way and runs them, with the compilers, flags, toolchain file and
# emulator of the suite's build (test/consumers/CMakeLists.txt passes them in
# the environment):
#
#   consume.sh install       configure quarn alone (no suite) and install it
#                            into CONSUMER_PREFIX: headers, CMake package and
#                            quarn.pc only
#   consume.sh subdirectory | fetchcontent | package
#                            the consumer CMake project (project/), whose
#                            `ctest -N` must list its one test, which must pass
#   consume.sh pkg-config    compile with the flags `pkg-config --cflags
#                            --libs quarn` prints; exits 77 (skipped) without
#                            pkg-config
#
# Environment: QUARN_SOURCE_DIR QUARN_VERSION CONSUMER_WORK CONSUMER_PREFIX
# CONSUMER_CMAKE CONSUMER_CTEST CONSUMER_CC CONSUMER_CXX CONSUMER_CFLAGS
# CONSUMER_CXXFLAGS CONSUMER_TOOLCHAIN CONSUMER_EMULATOR (words) and
# CONSUMER_MAKE_PROGRAM (the last three may be empty).
set -eu
how=$1
src=$QUARN_SOURCE_DIR
work=$CONSUMER_WORK/$how
prefix=$CONSUMER_PREFIX

fail() {
  echo "consumer $how: $*" >&2
  exit 1
}

# the CMake settings every configure below shares
set -- -G Ninja \
  "-DCMAKE_C_COMPILER=$CONSUMER_CC" "-DCMAKE_CXX_COMPILER=$CONSUMER_CXX" \
  "-DCMAKE_C_FLAGS=$CONSUMER_CFLAGS" "-DCMAKE_CXX_FLAGS=$CONSUMER_CXXFLAGS"
[ -z "$CONSUMER_MAKE_PROGRAM" ] || set -- "$@" "-DCMAKE_MAKE_PROGRAM=$CONSUMER_MAKE_PROGRAM"
[ -z "$CONSUMER_TOOLCHAIN" ] || set -- "$@" "-DCMAKE_TOOLCHAIN_FILE=$CONSUMER_TOOLCHAIN"
if [ -n "$CONSUMER_EMULATOR" ]; then
  set -- "$@" "-DCMAKE_CROSSCOMPILING_EMULATOR=$(echo $CONSUMER_EMULATOR | tr ' ' ';')"
fi

rm -rf "$work"
case $how in
install)
  rm -rf "$prefix"
  "$CONSUMER_CMAKE" -S "$src" -B "$work" "$@" -DQUARN_BUILD_TESTING=OFF
  "$CONSUMER_CMAKE" --install "$work" --prefix "$prefix"
  # headers, the CMake package and quarn.pc, nothing else
  extra=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' |
          grep -v -E '^include/quarn/.*\.h$|^share/cmake/quarn/[^/]*\.cmake$|^share/pkgconfig/quarn\.pc$' || true)
  [ -z "$extra" ] || fail "installs more than headers, package and quarn.pc: $extra"
  want=$(cd "$src" && find quarn -name '*.h' | sort)
  got=$(cd "$prefix/include" && find quarn ! -type d | sort)
  [ "$want" = "$got" ] || fail "the installed headers are not those of $src/quarn"
  for f in quarnConfig.cmake quarnConfigVersion.cmake quarnTargets.cmake quarnMathLibrary.cmake; do
    [ -f "$prefix/share/cmake/quarn/$f" ] || fail "no share/cmake/quarn/$f"
  done
  [ -f "$prefix/share/pkgconfig/quarn.pc" ] || fail "no share/pkgconfig/quarn.pc"
  echo "installed $(echo "$got" | wc -l) headers, the CMake package and quarn.pc in $prefix"
  ;;
subdirectory | fetchcontent | package)
  if [ "$how" = package ]; then
    set -- "$@" "-DQUARN_PREFIX=$prefix" "-DCMAKE_PREFIX_PATH=$prefix" \
      "-DQUARN_EXPECT_VERSION=$QUARN_VERSION" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
  else
    set -- "$@" "-DQUARN_SOURCE_DIR=$src"
  fi
  "$CONSUMER_CMAKE" -S "$src/test/consumers/project" -B "$work" "$@" "-DQUARN_CONSUMER_HOW=$how"
  "$CONSUMER_CMAKE" --build "$work"
  cd "$work"
  listed=$("$CONSUMER_CTEST" -N)
  echo "$listed"
  echo "$listed" | grep -q -x 'Total Tests: 1' || fail "ctest -N lists more than the consumer's own test"
  "$CONSUMER_CTEST" --output-on-failure
  ;;
pkg-config)
  pkg_config=${PKG_CONFIG:-pkg-config}
  if ! command -v "$pkg_config" >/dev/null 2>&1; then
    echo "SKIP: $pkg_config not found"
    exit 77
  fi
  PKG_CONFIG_PATH=$prefix/share/pkgconfig
  export PKG_CONFIG_PATH
  version=$("$pkg_config" --modversion quarn) || fail "pkg-config does not find quarn in $PKG_CONFIG_PATH"
  [ "$version" = "$QUARN_VERSION" ] || fail "quarn.pc has version $version, want $QUARN_VERSION"
  flags=$("$pkg_config" --cflags --libs quarn)
  echo "pkg-config --cflags --libs quarn: $flags"
  mkdir -p "$work"
  # word splitting of the flags is intended
  $CONSUMER_CC $CONSUMER_CFLAGS "$src/test/consumers/project/app.c" -o "$work/consumer-c" $flags
  $CONSUMER_CXX $CONSUMER_CXXFLAGS "$src/test/consumers/project/app.cpp" -o "$work/consumer-cpp" $flags
  $CONSUMER_EMULATOR "$work/consumer-c"
  $CONSUMER_EMULATOR "$work/consumer-cpp"
  ;;
*)
  fail "unknown form (install, subdirectory, fetchcontent, package, pkg-config)"
  ;;
esac
