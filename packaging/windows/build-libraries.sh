#!/bin/bash
# Builds the libraries the Windows game needs beside the framework, libpng and libjpeg (for the
# framework's images) and pugixml (for the files it reads), as static MinGW-w64 libraries from
# Debian's own source packages (apt-get source), and installs them into a prefix of the
# project's build folder. zlib comes ready made from Debian (libz-mingw-w64-dev). GoogleTest,
# for the unit tests under wine, comes from the sources of Debian's googletest package.
#
#   build-libraries.sh PREFIX [JOBS]
#
# Nothing is fetched from anywhere but Debian's archive. Where apt has no source lists, a file of
# its own (/etc/apt/sources.list.d/vusko-deb-src.sources) adds them for Debian's own archive.
set -eu
prefix=${1:?usage: build-libraries.sh PREFIX [JOBS]}
jobs=${2:-2}
here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/mingw-w64-x86_64.cmake
mkdir -p "$prefix"
prefix=$(cd "$prefix" && pwd)
sources=$prefix/sources
mkdir -p "$sources"

fail()
{
    echo "build-libraries.sh: $*" >&2
    exit 1
}

[ -f /usr/x86_64-w64-mingw32/lib/libz.a ] || fail "libz-mingw-w64-dev is not installed (tools/install-deps.sh --windows)"

# Each is built with CMake for MinGW, static only, without their programs and tests.
build()
{
    local name=$1 source=$2
    shift 2
    cmake -S "$source" -B "$sources/build-$name" -G "Unix Makefiles" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        "$@" > "$sources/$name-configure.log" 2>&1 || fail "configuring $name failed: $(tail -n 30 "$sources/$name-configure.log")"
    cmake --build "$sources/build-$name" -j "$jobs" > "$sources/$name-build.log" 2>&1 \
        || fail "building $name failed: $(tail -n 30 "$sources/$name-build.log")"
    cmake --install "$sources/build-$name" > "$sources/$name-install.log" 2>&1 || fail "installing $name failed"
}

# GoogleTest, for the unit tests under wine (never shipped): built from the sources Debian's
# googletest package installs.
if [ ! -f "$prefix/lib/libgtest.a" ]; then
    [ -f /usr/src/googletest/CMakeLists.txt ] || fail "googletest is not installed (tools/install-deps.sh --windows)"
    build googletest /usr/src/googletest -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON
fi

if [ -f "$prefix/lib/libpng16.a" ] && [ -f "$prefix/lib/libjpeg.a" ] && [ -f "$prefix/lib/libpugixml.a" ] \
    && [ -f "$prefix/include/jpegint.h" ] && [ -f "$prefix/licences/juce.txt" ]; then
    echo "libpng, libjpeg and pugixml for Windows are already in $prefix"
    exit 0
fi

# Debian's source lists, made from the binary ones, when apt has none.
if ! apt-get source --print-uris libpng1.6 > /dev/null 2>&1; then
    [ "$(id -u)" -eq 0 ] || fail "apt has no source lists; run once as root to add them"
    sed -n 's/^Types: *deb$/Types: deb-src/; /^\(Types\|URIs\|Suites\|Components\|Signed-By\):/p; /^$/p' \
        /etc/apt/sources.list.d/debian.sources > /etc/apt/sources.list.d/vusko-deb-src.sources
    apt-get update -qq
fi

# fetch SOURCE_PACKAGE: unpacks Debian's source package (with Debian's patches) into $sources and
# prints its folder.
fetch()
{
    # The security archive's newest source may be missing from the mirror: then the release's.
    local release folder
    folder=$(find "$sources" -mindepth 1 -maxdepth 1 -type d -name "$2-*" | head -n 1)
    if [ -n "$folder" ]; then
        echo "$folder"
        return
    fi
    release=$(. /etc/os-release && echo "$VERSION_CODENAME")
    (cd "$sources" && { apt-get source -qq "$1" || apt-get source -qq "$1/$release"; } > "$1.log" 2>&1) \
        || fail "apt-get source $1 failed: $(cat "$sources/$1.log")"
    find "$sources" -mindepth 1 -maxdepth 1 -type d -name "$2-*" | head -n 1
}

png=$(fetch libpng1.6 libpng1.6)
build png "$png" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_BUILD_ZLIB=OFF \
    -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a -DZLIB_INCLUDE_DIR=/usr/x86_64-w64-mingw32/include

jpeg=$(fetch libjpeg-turbo libjpeg-turbo)
# The SIMD code would need nasm; the game decodes no JPEG of its own, so plain C is enough.
build jpeg "$jpeg" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF

pugixml=$(fetch pugixml pugixml)
build pugixml "$pugixml" -DBUILD_SHARED_LIBS=OFF -DPUGIXML_BUILD_TESTS=OFF

# The framework reads libjpeg's internal header too, which Debian's libjpeg62-turbo-dev installs.
cp "$jpeg/jpegint.h" "$prefix/include/"

# Their licences go with the game, beside those of zlib and of the framework (from Debian's
# copyright files).
licences=$prefix/licences
mkdir -p "$licences"
cp "$png/LICENSE" "$licences/libpng.txt"
cp "$jpeg/LICENSE.md" "$licences/libjpeg-turbo.txt"
cp "$jpeg/README.ijg" "$licences/libjpeg-turbo-ijg.txt"
cp "$pugixml/LICENSE.md" "$licences/pugixml.txt"
cp /usr/share/doc/libz-mingw-w64-dev/copyright "$licences/zlib.txt"
cp /usr/share/doc/juce-modules-source/copyright "$licences/juce.txt"

# libjpeg-turbo calls its static library libjpeg.a; libpng installs libpng16.a and libpng.a.
[ -f "$prefix/lib/libpng16.a" ] || fail "libpng installed no libpng16.a: $(ls "$prefix/lib")"
[ -f "$prefix/lib/libjpeg.a" ] || fail "libjpeg-turbo installed no libjpeg.a: $(ls "$prefix/lib")"
[ -f "$prefix/lib/libpugixml.a" ] || fail "pugixml installed no libpugixml.a: $(ls "$prefix/lib")"
echo "$(basename "$png"), $(basename "$jpeg") and $(basename "$pugixml") for Windows in $prefix"
