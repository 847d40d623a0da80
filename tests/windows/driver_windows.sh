#!/bin/sh
# Runs the Windows build of the driver binding under wine, headless, with the
# stand-in library placed where a user's machine could have it. Usage:
#   driver_windows.sh WINDOWS_BUILD_DIR WORK_DIR
# Exits 77 (skipped) only when wine or the cross-built programs are missing.
set -u
build=$1
work=$2

wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64) || { echo "SKIP: wine64 is not installed"; exit 77; }
[ -f "$build/driverprobe.exe" ] || {
    echo "SKIP: no Windows build (g++-mingw-w64-x86-64 was missing when the build was configured)"
    exit 77
}

# The first run makes the prefix, which takes a while; later runs reuse it.
export WINEPREFIX="$work/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY WINEPATH
mkdir -p "$work"
failures=0

# One wine server for all the cases; none is left behind for this prefix.
wineserver=$(dirname "$wine")/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver) || wineserver=""
if [ -n "$wineserver" ]; then
    "$wineserver" -p
    trap '"$wineserver" -k 2>/dev/null' EXIT
fi

# Wine sees the whole file system as drive Z:.
windows_path() {
    printf 'Z:%s' "$1" | tr / '\\'
}

# A fresh program folder holding the probe, a current folder and one elsewhere.
new_case() {
    case_dir="$work/case"
    rm -rf "$case_dir"
    mkdir -p "$case_dir/program" "$case_dir/current" "$case_dir/elsewhere"
    cp "$build/driverprobe.exe" "$case_dir/program/"
}

# check NAME EXPECTED [PROBE ARGUMENT]
check() {
    name=$1
    expected=$2
    shift 2
    started=$(date +%s%N)
    output=$(cd "$case_dir/current" \
        && timeout 300 "$wine" "$case_dir/program/driverprobe.exe" "$@" 2>>"$work/wine.log")
    status=$?
    output=$(printf '%s' "$output" | tr -d '\r')
    elapsed=$(( ($(date +%s%N) - started) / 1000000 ))
    if [ "$status" -eq 0 ] && [ "$output" = "$expected" ]; then
        echo "PASS: $name ($elapsed ms)"
    else
        echo "FAIL: $name: exit $status, printed '$output', expected '$expected' ($elapsed ms)"
        tail -n 5 "$work/wine.log"
        failures=$((failures + 1))
    fi
}

new_case
cp "$build/complete/QLDEVDRV.dll" "$case_dir/program/"
check "in the program folder, all names found" "slots=33 cards=2"

new_case
cp "$build/complete/QLDEVDRV.dll" "$case_dir/current/"
check "only in the current folder: not loaded" "slots=0"

new_case
cp "$build/complete/QLDEVDRV.dll" "$case_dir/elsewhere/"
export WINEPATH="$(windows_path "$case_dir/elsewhere")"
check "only on PATH: not loaded" "slots=0"
unset WINEPATH

new_case
cp "$build/lacking/QLDEVDRV.dll" "$case_dir/program/"
check "lacking a name: no card" "slots=32"

new_case
echo "not a library" >"$case_dir/program/QLDEVDRV.dll"
check "garbage under the name: no card, no crash" "slots=0"

new_case
size=$(wc -c <"$build/complete/QLDEVDRV.dll")
head -c $((size / 2)) "$build/complete/QLDEVDRV.dll" >"$case_dir/program/QLDEVDRV.dll"
check "cut in half: no card, no crash" "slots=0"

new_case
cp "$build/complete/QLDEVDRV.dll" "$case_dir/elsewhere/"
check "an absolute file given instead" "slots=33 cards=2" "$(windows_path "$case_dir/elsewhere/QLDEVDRV.dll")"

rm -rf "$work/case"
[ "$failures" -eq 0 ]
