#!/bin/sh
# Builds a second card screen (tests/library/host, different from the
# example) against the libraries installed in a staging prefix, with every
# warning an error: once through the CMake package, with every installed
# header compiled on its own beside it, and once with nothing but the flags
# pkg-config gives. Each build must run and open its Technical Support window.
# Usage: test_second_host.sh SOURCE_DIR BUILD_DIR [COMPILER_LAUNCHER]
set -eu

source_dir=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
launcher=${3:-}
host=$source_dir/tests/library/host
work=$build/tests/second-host
stage=$work/stage
prefix=$stage/usr

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The hints of a 16-port card typed at 2F8, as the host prints them.
check_run() {
    QT_QPA_PLATFORM=offscreen "$1" >"$work/run.log" 2>&1 || { cat "$work/run.log"; fail "$2: the host ended with an error"; }
    grep -qx "Uses 2F0-2FF (hex): second serial port (COM2) on a standard PC" "$work/run.log" \
        || { cat "$work/run.log"; fail "$2: the 16-port block is not advised"; }
}

rm -rf "$stage"
mkdir -p "$work"
DESTDIR=$stage cmake --install "$build" --prefix /usr --component dev >/dev/null

# The two umbrella headers reach every installed header.
include=$prefix/include/SetupCtrls
reached=" SetupCtrls.h SetupAdvisor.h "
queue="SetupCtrls.h SetupAdvisor.h"
while [ -n "$queue" ]; do
    set -- $queue
    header=$1
    shift
    queue="$*"
    for included in $(sed -n 's/^#include "\(.*\)"/\1/p' "$include/$header"); do
        case "$reached" in
        *" $included "*) ;;
        *) reached="$reached$included " queue="$queue $included" ;;
        esac
    done
done
for header in "$include"/*.h; do
    case "$reached" in
    *" $(basename "$header") "*) ;;
    *) fail "neither SetupCtrls.h nor SetupAdvisor.h reaches $(basename "$header")" ;;
    esac
done

# Through the CMake package; the host sets no language standard itself.
cmake -S "$host" -B "$work/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_PREFIX_PATH="$prefix" \
    ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher} >"$work/configure.log" 2>&1 \
    || { cat "$work/configure.log"; fail "configuring the host against the installed package"; }
cmake --build "$work/cmake" --target headers_alone >"$work/headers.log" 2>&1 \
    || { cat "$work/headers.log"; fail "an installed header does not compile on its own"; }
cmake --build "$work/cmake" --target relaycard >"$work/build.log" 2>&1 \
    || { cat "$work/build.log"; fail "building the host through the CMake package"; }
check_run "$work/cmake/relaycard" "CMake"

# Through pkg-config alone: its flags, the host's sources, a plain compiler.
pc=$(ls "$prefix"/lib/pkgconfig/setupctrls.pc "$prefix"/lib/*/pkgconfig/setupctrls.pc 2>/dev/null | head -n 1)
[ -n "$pc" ] || fail "no pkg-config file"
flags=$(PKG_CONFIG_PATH=$(dirname "$pc") pkg-config --cflags --libs setupctrls) || fail "pkg-config --cflags --libs"
# shellcheck disable=SC2086 # the flags are words
$launcher c++ -Werror -Wall -Wextra -Wpedantic -fPIC "$host/main.cpp" "$host/relayform.cpp" $flags \
    -o "$work/relaycard-pkgconfig" >"$work/pkgconfig.log" 2>&1 \
    || { cat "$work/pkgconfig.log"; fail "building the host with the flags pkg-config gives"; }
check_run "$work/relaycard-pkgconfig" "pkg-config"
echo "PASS"
