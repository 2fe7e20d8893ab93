#!/bin/bash
# Makes the Windows game on Debian 12, the zip and the installer, from this source tree:
#
#   packaging/windows/build.sh [BUILD_DIR]        (default: build-windows in the source tree)
#   packaging/windows/build.sh [BUILD_DIR] --test (then plays it and runs the unit tests under
#                                                  wine in Xvfb)
#
# Installs what it needs from Debian first when run as root (tools/install-deps.sh --windows),
# builds libpng, libjpeg, pugixml and GoogleTest from Debian's sources, then the game with the
# project's CMake and the MinGW-w64 toolchain file. The build is heavy: it runs at the lowest priority, two jobs at most.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$here/../.." && pwd)
build=${1:-$source/build-windows}
test=${2:-}
jobs=${VUSKO_JOBS:-2}

if [ "$(id -u)" -eq 0 ]; then
    sh "$source/tools/install-deps.sh" --windows
fi

mkdir -p "$build"
build=$(cd "$build" && pwd)

nice -n 19 "$here/build-libraries.sh" "$build/libraries" "$jobs"

# One cache for everybody's builds, as for the Linux build.
export CCACHE_BASEDIR=$source CCACHE_NOHASHDIR=1
cmake -S "$source" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
    -DVUSKO_WINDOWS_LIBRARIES="$build/libraries" \
    -DJUCE_DIR="$(dirname "$(dpkg -L juce-modules-source | grep '/JUCEConfig.cmake$' | head -n 1)")" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG"
targets="windows-zip windows-installer"
# The unit tests (built with GoogleTest for Windows) are built only to be run.
[ "$test" != --test ] || targets="$targets VuskoTests"
nice -n 19 cmake --build "$build" -j "$jobs" --target $targets

echo "Made:"
ls -l "$build"/Vusko-*-windows-x64.zip "$build"/Vusko-*-setup-x64.exe

if [ "$test" = --test ]; then
    ctest --test-dir "$build" --output-on-failure
fi
