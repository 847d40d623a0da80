#!/bin/sh
# Installs what is missing, builds and runs the whole test suite, then the
# fuzz targets, then the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/). Every part must pass.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
sh scripts/build.sh
(cd build && ctest --output-on-failure --timeout 600)

sh tests/fuzz/run.sh 20

launcher=""
command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
[ -f build-asan/build.ninja ] || cmake -S . -B build-asan -G Ninja -DSETUP_SANITIZE=ON $launcher
cmake --build build-asan
cd build-asan
ctest --output-on-failure --timeout 900
