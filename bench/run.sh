#!/bin/sh
# Builds the benchmarks and prints the table of ratios (only the table goes
# to standard output).
# Usage: sh bench/run.sh [ROUNDS]   (ROUNDS >= 10, default 21)
# The build goes to build-bench/, or to the folder BENCH_BUILD names (one
# configured with -DSETUP_BENCHMARKS=ON).
set -eu
cd "$(dirname "$0")/.."
ROUNDS=${1:-21}
BUILD=${BENCH_BUILD:-build-bench}

# Benchmark-only tools on top of the program's own list.
sh scripts/install-deps.sh libbenchmark-dev valgrind >&2

if [ ! -f "$BUILD/build.ninja" ]; then
    launcher=""
    command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
    cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DSETUP_BENCHMARKS=ON -DBUILD_TESTING=OFF $launcher >&2
fi
cmake --build "$BUILD" -j2 --target dq8800-setup bench_startup_app bench_startup_baseline bench_launch \
    bench_popup bench_markers bench_markerpaint bench_hints >&2

# A private X server on the first free display from :77, with a window
# manager so that "maximised" means what it does on a desktop.
display=77
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
wm_pid=""
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $wm_pid $xvfb_pid 2>/dev/null || true' EXIT INT TERM
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.1
done
DISPLAY=":$display" openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 1

DISPLAY=":$display" python3 bench/report.py "$BUILD" "$ROUNDS"
