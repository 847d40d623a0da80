#!/bin/sh
# Installs the Debian packages that building, running and testing need.
# Only missing packages are installed, so a prepared machine pays nothing.
# Usage: install-deps.sh [--for build|run|tests]... [PACKAGE...]
# Without --for, all three sets; packages named are installed on top (e.g.
# the benchmarks' own). The test command installs what building needs first
# and the rest while it builds.
set -eu

# What configuring and building need: the compilers and what CMake looks for.
BUILD="cmake ninja-build g++ mold qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-l10n-tools \
libgl-dev pkgconf"
# What the program needs on the user's desktop beside Qt itself.
RUN="libqt6gui6 fonts-dejavu-core fonts-wine qt6-translations-l10n qt6-wayland"
# What the tests drive or check with; doxygen writes the libraries' reference,
# which the build adds once it is there.
TESTS="doxygen desktop-file-utils appstream lintian dpkg-dev \
python3 xvfb openbox xdotool imagemagick xclip x11-utils poppler-utils \
sway wtype grim xwayland \
dbus-daemon at-spi2-core python3-pyatspi orca python3-speechd \
clang-14 libclang-rt-14-dev \
g++-mingw-w64-x86-64 wine64"

packages=""
while [ "$#" -gt 0 ] && [ "$1" = "--for" ]; do
    case "${2:-}" in
    build) packages="$packages $BUILD" ;;
    run) packages="$packages $RUN" ;;
    tests) packages="$packages $TESTS" ;;
    *) echo "install-deps.sh: --for takes build, run or tests" >&2; exit 2 ;;
    esac
    shift 2
done
[ -n "$packages" ] || packages="$BUILD $RUN $TESTS"

missing=""
for package in $packages "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
        || missing="$missing $package"
done

if [ -n "$missing" ]; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
