#!/bin/sh
# Installs the libraries (the "dev" part of the install) into a staging
# prefix, checks what is published there, then builds the example card screen
# as a project of its own against it, as another card maker would, and runs
# it offscreen.
# Usage: test_out_of_tree.sh SOURCE_DIR BUILD_DIR [COMPILER_LAUNCHER]
set -eu

source_dir=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
launcher=${3:-}
# Kept between runs (not a fresh temporary folder), so that the compiler cache
# and the example's own build find the same paths again.
work=$build/tests/out-of-tree
stage=$work/stage
prefix=$stage/usr
include=$prefix/include/SetupCtrls

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$stage"
DESTDIR=$stage cmake --install "$build" --prefix /usr --component dev >/dev/null

# Only the libraries: the program itself belongs to its own package.
[ ! -e "$prefix/bin" ] || fail "the dev part installs programs: $(ls "$prefix/bin")"
for library in SetupCtrls SetupCtrlsPlatform SetupCtrlsRichText SetupCtrlsDriver SetupCtrlsAdvisor; do
    ls "$prefix"/lib*/lib$library.a "$prefix"/lib/*/lib$library.a 2>/dev/null | grep -q . \
        || fail "lib$library.a not installed"
done
# Every header a published header includes is published too; private ones are not.
for header in "$include"/*.h; do
    for included in $(sed -n 's/^#include "\(.*\)"/\1/p' "$header"); do
        [ -f "$include/$included" ] || fail "$(basename "$header") includes $included, which is not installed"
    done
done
for private in boardhighlightaccessible.h twojumperaccessible.h showfirsthighlightevent.h checkedlibrary.h \
    libraryloader.h searchfolders.h rtfreader.h pixelshapes.h tcomboboxaccessible.h; do
    [ ! -e "$include/$private" ] || fail "the private header $private is installed"
done

pc=$(ls "$prefix"/lib/pkgconfig/setupctrls.pc "$prefix"/lib/*/pkgconfig/setupctrls.pc 2>/dev/null | head -n 1)
[ -n "$pc" ] || fail "no pkg-config file"
if command -v pkg-config >/dev/null 2>&1; then
    pkg-config --validate "$pc" || fail "pkg-config --validate"
    cflags=$(PKG_CONFIG_PATH=$(dirname "$pc") pkg-config --cflags setupctrls) || fail "pkg-config --cflags"
    libs=$(PKG_CONFIG_PATH=$(dirname "$pc") pkg-config --libs setupctrls) || fail "pkg-config --libs"
    # Relocated with the staging folder: the paths it names are there.
    [ -f "$(echo "$cflags" | sed -n 's/^[^I]*-I\([^ ]*\).*/\1/p')/SetupCtrls.h" ] || fail "pkg-config names no header folder: $cflags"
    [ -f "$(echo "$libs" | sed -n 's/^-L\([^ ]*\).*/\1/p')/libSetupCtrls.a" ] || fail "pkg-config names no library folder: $libs"
    # What it names links, in an order that static libraries accept.
    cat >"$work/pkgconfig.cpp" <<'SOURCE'
#include "SetupCtrls.h"
#include "conflicthints.h"
#include "tapplication.h"
#include <cstdio>
int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    TBoardImage board(nullptr);
    ConflictHints hints;
    std::puts(qPrintable(hints.TypedAddressHint(QStringLiteral("2F8"), 0x3F8)));
}
SOURCE
    # shellcheck disable=SC2086 # the flags are words
    $launcher c++ -std=c++20 -fPIC "$work/pkgconfig.cpp" $cflags $libs -o "$work/pkgconfig" \
        || fail "a program does not build with the flags pkg-config gives"
    QT_QPA_PLATFORM=offscreen "$work/pkgconfig" 2>/dev/null | grep -q "second serial port (COM2)" \
        || fail "the program built with pkg-config's flags gives no hint"
fi

# The example as a project of its own, found through CMAKE_PREFIX_PATH alone.
example=$work/example
cmake -S "$source_dir/examples/analogcard" -B "$example" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_PREFIX_PATH="$prefix" ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher} >"$work/configure.log" 2>&1 \
    || { cat "$work/configure.log"; fail "configuring the example against the installed package"; }
cmake --build "$example" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "building the example"; }

# It starts and keeps running (its window has no end of its own) until stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$example/dq4400-example" >"$work/run.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$work/run.log"; fail "the example ended with status $status"; }
echo "PASS"
