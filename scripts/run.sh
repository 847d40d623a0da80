#!/bin/sh
# Installs what is missing, builds and starts the setup utility.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
sh scripts/build.sh
exec build/app/dq8800-setup
