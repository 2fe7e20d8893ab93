#!/bin/bash
# End to end, as on a player's fresh Debian 12 machine: makes the Debian package from a build,
# installs it with apt into a fresh, minimal Debian 12 root, starts the installed game on a virtual
# X server until it shows its title, and removes it again (packaging/e2e-installed.sh does that
# part, inside the root). Not part of ctest: it takes minutes. Needs root, for chroot.
#
#   packaging/package-e2e.sh [BUILD_DIR]        (default: build; run from anywhere)
#
# The root comes from ../shared/tools/fresh-debian.sh (beside the source tree, or FRESH_DEBIAN).
# A pristine root is made once, in VUSKO_PRISTINE_ROOT (default /tmp/vusko-debian-pristine), and
# each run works on a copy of it that is deleted at the end, so every run starts on a system that
# has never seen the game. Screenshots land in BUILD_DIR/artefacts/package-e2e/.
set -u
source=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$source/build}" 2> /dev/null && pwd) || { echo "no build folder ${1:-$source/build}" >&2; exit 2; }
freshDebian=${FRESH_DEBIAN:-$source/../shared/tools/fresh-debian.sh}
pristine=${VUSKO_PRISTINE_ROOT:-/tmp/vusko-debian-pristine}
artefacts=$build/artefacts/package-e2e
root=""

fail()
{
    echo "FAIL (package-e2e): $*" >&2
    exit 1
}

# isMounted ROOT: something is still mounted inside the root (fresh-debian.sh mounts proc, sys
# and dev there while it runs).
isMounted()
{
    local m
    for m in proc sys dev/pts dev; do
        mountpoint -q "$1/$m" && return 0
    done
    return 1
}

cleanUp()
{
    [ -n "$root" ] && [ -d "$root" ] || return
    if isMounted "$root"; then
        echo "package-e2e: $root still has mounts; it is left in place" >&2
        return
    fi
    rm -rf --one-file-system "$root"
}
trap cleanUp EXIT

[ "$(id -u)" = 0 ] || fail "needs root (fresh-debian.sh uses chroot and mounts)"
[ -x "$freshDebian" ] || [ -f "$freshDebian" ] || fail "no fresh-debian.sh at $freshDebian"

echo "--- making the package from $build"
rm -rf "$build/package"
cmake --build "$build" --target deb -j2 > "$build/package-e2e.log" 2>&1 \
    || fail "cmake --build --target deb failed: $(tail -n 20 "$build/package-e2e.log")"
debs=("$build"/package/vusko_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single package in $build/package"
deb=${debs[0]}
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"

if [ ! -x "$pristine/bin/bash" ]; then
    echo "--- making a pristine Debian 12 root in $pristine (once)"
    bash "$freshDebian" "$source" true "$pristine" || fail "fresh-debian.sh could not make $pristine"
fi
isMounted "$pristine" && fail "$pristine is in use (it has mounts); try again when that run has ended"

root=$(mktemp -d /tmp/vusko-package-e2e.XXXXXX) || fail "no temporary folder"
echo "--- a fresh copy of the root in $root"
cp -a --one-file-system "$pristine/." "$root/" || fail "cannot copy $pristine"
rm -rf "$root/srv/vusko"
mkdir -p "$root/root/package" && cp "$deb" "$root/root/package/" || fail "cannot put the package into the root"

bash "$freshDebian" "$source" "bash packaging/e2e-installed.sh /root/package/$(basename "$deb") /root/artefacts" "$root"
status=$?

mkdir -p "$artefacts"
cp "$root"/root/artefacts/*.png "$artefacts/" 2> /dev/null
[ $status -eq 0 ] || fail "the installed package failed its checks (screenshots, if any, in $artefacts)"
echo "PASS (package-e2e): screenshots in $artefacts"
