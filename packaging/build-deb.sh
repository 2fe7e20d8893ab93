#!/bin/bash
# Builds the Debian package as Debian builds its own (packaging/DebianBuild.cmake: dpkg-buildflags'
# hardening, reproducible paths and dates) in a build folder of its own, and makes the package
# there, in package/. Only what the package holds is built, at the lowest priority.
#
#   packaging/build-deb.sh BUILD_DIR [--debug-symbols]
#
# With --debug-symbols, a vusko-dbgsym package of the program's debug symbols is made beside it.
set -eu
source=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: build-deb.sh BUILD_DIR [--debug-symbols]}
debug=OFF
[ "${2:-}" != --debug-symbols ] || debug=ON
jobs=${VUSKO_JOBS:-2}

export CCACHE_BASEDIR=$source CCACHE_NOHASHDIR=1
cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVUSKO_DEBIAN_BUILD=ON \
    -DVUSKO_DEBUG_PACKAGE=$debug -DBUILD_TESTING=OFF -DVUSKO_BENCHMARKS=OFF > "$build.configure.log" 2>&1 \
    || { cat "$build.configure.log" >&2; exit 1; }
rm -f "$build.configure.log"
nice -n 19 cmake --build "$build" -j "$jobs" --target deb
ls "$build"/package/*.*deb
