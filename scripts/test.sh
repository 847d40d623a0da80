#!/bin/sh
# Installs what is missing, builds and runs the whole test suite, the fuzz
# targets, and the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/). Every part must pass.
#
# The normal suite mostly waits on real windows and buses, so the sanitizer
# build compiles while it runs; the fuzz targets then run beside the
# sanitizer suite. Each suite's report is printed when it ends.
set -eu
cd "$(dirname "$0")/.."
started=$(date +%s)
phase() {
    echo "== $1 (at $(($(date +%s) - started)) s)"
}

logs=$(mktemp -d)
background=""
# On the way out the background work stops, but for an install: stopping
# dpkg halfway leaves the machine's packages broken, so it is waited for.
trap 'for job in $background; do
    [ "$job" = "${pid_installing:-}" ] || kill -TERM "-$job" 2>/dev/null || true
done
[ -z "${pid_installing:-}" ] || wait "$pid_installing" 2>/dev/null || true
rm -rf "$logs"' EXIT

# Runs a command in the background, its output kept until `finish` reports it.
start() {
    name=$1
    shift
    # A session of its own, so that stopping it stops what it started.
    setsid "$@" >"$logs/$name" 2>&1 &
    eval "pid_$name=$!"
    background="$background $!"
}

# Waits for a background command, prints its output and fails as it failed.
finish() {
    name=$1
    status=0
    eval "wait \$pid_$name" || status=$?
    cat "$logs/$name"
    [ "$status" -eq 0 ] || { echo "$name FAILED" >&2; exit "$status"; }
}

phase "installing what building needs"
sh scripts/install-deps.sh --for build
phase "building, while the rest installs"
# Installing waits mostly on downloads and the disk.
start installing sh scripts/install-deps.sh
sh scripts/build.sh
finish installing
# The cross compiler for the Windows run and doxygen may have come only now:
# CMake looks again for what it did not find, and their builds join.
cmake build >/dev/null
sh scripts/build.sh
[ -f build-asan/build.ninja ] || cmake -S . -B build-asan -G Ninja -DSETUP_SANITIZE=ON >/dev/null

phase "the suite, beside the sanitizer build"
start suite sh -c 'cd build && exec ctest --output-on-failure --timeout 600 --parallel 3'
# Niced while the suite's windows and screen readers keep time, then not.
start sanitizer_build nice cmake --build build-asan
finish suite
eval "renice -n 0 -g \$pid_sanitizer_build" >/dev/null 2>&1 || true
finish sanitizer_build

phase "the sanitizer suite, beside the fuzz targets"
start fuzzing sh tests/fuzz/run.sh 20
start sanitized sh -c 'cd build-asan && exec ctest --output-on-failure --timeout 900 --parallel 2'
finish sanitized
finish fuzzing
phase "all passed"
