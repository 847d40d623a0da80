#!/bin/sh
# Installs the Debian packages that building, running and testing need.
# Only missing packages are installed, so a prepared machine pays nothing.
# Packages named as arguments are installed on top (e.g. the benchmarks' own).
set -eu

PACKAGES="cmake ninja-build g++ mold qt6-base-dev qt6-base-dev-tools qt6-base-private-dev \
qt6-l10n-tools qt6-translations-l10n \
libgl-dev libqt6gui6 libfontconfig-dev fonts-dejavu-core fonts-wine \
desktop-file-utils appstream lintian dpkg-dev doxygen pkgconf \
python3 xvfb openbox xdotool imagemagick xclip x11-utils poppler-utils \
sway wtype grim qt6-wayland xwayland \
dbus-daemon at-spi2-core python3-pyatspi orca python3-speechd \
clang-14 libclang-rt-14-dev \
g++-mingw-w64-x86-64 wine64"

missing=""
for package in $PACKAGES "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
        || missing="$missing $package"
done

if [ -n "$missing" ]; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
