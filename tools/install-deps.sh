#!/bin/sh
# Installs the Debian packages the game needs to build, run and test, leaving alone those that
# are already there (with --package and --windows, those of the packaging checks and the
# Windows build too). Run as root (or with sudo available) on Debian 12.
set -e

packages="g++ make cmake pkg-config ccache juce-modules-source libfreetype-dev libx11-dev
libpugixml-dev time libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev xvfb xauth xdotool imagemagick x11-utils openbox fonts-dejavu-core
clang-format desktop-file-utils appstream man-db groff-base dpkg-dev file"

# --package: what checks the Debian package as Debian would (hardening-check is in devscripts).
# --windows: what cross-builds the Windows game and its installer and plays it under wine.
for option in "$@"; do
    case "$option" in
        --package) packages="$packages lintian devscripts" ;;
        --windows) packages="$packages g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
libz-mingw-w64-dev wine wine64 nsis googletest" ;;
        *) echo "install-deps.sh: unknown option $option (--package, --windows)" >&2; exit 2 ;;
    esac
done

missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
        missing="$missing $package"
    fi
done

[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
else
    sudo apt-get update -qq
    sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
fi
