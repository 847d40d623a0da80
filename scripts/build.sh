#!/bin/sh
# Configures (once) and builds the project into build/: everything, or only
# the targets named (with what they need), e.g. `sh scripts/build.sh dq8800-setup`.
set -eu
cd "$(dirname "$0")/.."
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja
if [ "$#" -gt 0 ]; then
    cmake --build build --target "$@"
else
    cmake --build build
fi
