#!/bin/sh
# Installs what is missing, builds the setup utility (and the print module it
# loads, not the tests) and starts it.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh --for build --for run
sh scripts/build.sh dq8800-setup
exec build/app/dq8800-setup "$@"
