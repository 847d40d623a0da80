#!/bin/sh
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for a
# fixed time, starting from the kept corpus. Any crash, hang (-timeout) or
# sanitizer report fails the run. Usage: tests/fuzz/run.sh [seconds per target]
set -eu
cd "$(dirname "$0")/../.."
seconds="${1:-20}"

launcher=""
command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
[ -f build-fuzz/build.ninja ] || cmake -S tests/fuzz -B build-fuzz -G Ninja \
    -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo $launcher >/dev/null
cmake --build build-fuzz

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"

targets="hexaddress rtfreader listings"

# Runs one target for the given time; its log stays in build-fuzz/.
fuzz() {
    target=$1
    # New inputs go to a scratch folder; the kept corpus is only read.
    scratch="build-fuzz/corpus-$target"
    mkdir -p "$scratch"
    "build-fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=4096 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/$target-" \
        "$scratch" "tests/fuzz/corpus/$target" 2>"build-fuzz/$target.log"
}

# The targets run side by side, each for the whole time.
echo "Fuzzing $targets for ${seconds}s each"
pids=""
for target in $targets; do
    fuzz "$target" &
    pids="$pids $!"
done
failed=""
set -- $targets
for pid in $pids; do
    wait "$pid" || failed="$failed $1"
    shift
done
for target in $targets; do
    echo "$target:"
    grep -E "^(Done|stat::number_of_executed_units)" "build-fuzz/$target.log" || true
done
for target in $failed; do
    tail -n 60 "build-fuzz/$target.log"
    echo "Fuzzing $target FAILED"
done
[ -z "$failed" ] || exit 1
echo "Fuzzing passed"
