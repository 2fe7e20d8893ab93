#!/bin/bash
# Installs the game into a temporary folder (DESTDIR), as a package build does, and checks what
# arrives: exactly the expected files under the prefix and nothing outside it, for two prefixes;
# then, for /usr, the program, the icons at their sizes, and each file accepted by its own
# validator with nothing to say (desktop-file-validate, appstreamcli, man).
#
#   check-install.sh BUILD_DIR INSTALLED_FILES DOCS_DIR
#
# INSTALLED_FILES lists the expected files below the prefix, one a line, sorted (CMake writes it
# into the build folder). DOCS_DIR is the source tree's docs/, where the screenshots that the
# AppStream data names are kept. The temporary folder is removed at the end.
set -u
usage="usage: check-install.sh BUILD_DIR INSTALLED_FILES DOCS_DIR"
build=${1:?$usage}
expected=${2:?$usage}
docs=${3:?$usage}
id=org.vusko.vusko

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

for program in cmake desktop-file-validate appstreamcli man file; do
    command -v "$program" > /dev/null || fail "$program is not installed (tools/install-deps.sh installs it)"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/vusko-install.XXXXXX") || fail "no temporary folder"
trap 'rm -rf "$work"' EXIT

# installTo PREFIX [--strip]: a fresh installation in $work/root; lists its files as $work/found
# (relative to the prefix) and everything in the root as $work/everything.
installTo()
{
    local prefix=$1
    shift
    rm -rf "$work/root"
    DESTDIR="$work/root" cmake --install "$build" --prefix "$prefix" "$@" > "$work/install.log" 2>&1 \
        || fail "cmake --install --prefix $prefix failed: $(cat "$work/install.log")"
    (cd "$work/root$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) > "$work/found"
    (cd "$work/root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) > "$work/everything"
    sed "s|^|${prefix#/}/|" "$work/found" > "$work/found-from-root"
    diff -u "$expected" "$work/found" > "$work/diff" \
        || fail "the installation under $prefix is not the expected list (- expected, + installed):
$(cat "$work/diff")"
    cmp -s "$work/found-from-root" "$work/everything" \
        || fail "the installation under $prefix put files outside the prefix: $(comm -13 "$work/found-from-root" "$work/everything")"
}

installTo /opt/vusko
echo "installed under /opt/vusko: $(wc -l < "$work/found") files, as expected"

installTo /usr --strip
echo "installed under /usr: $(wc -l < "$work/found") files, as expected"
usr=$work/root/usr

# The program: an executable, stripped as a package wants it.
games=$(grep '/vusko$' "$expected")
program=$(file -b "$usr/$games")
case "$program" in
    ELF*executable*stripped*) ;;
    *) fail "$games is not a stripped executable: $program" ;;
esac
case "$program" in
    *"not stripped"*) fail "$games is not stripped: $program" ;;
esac
[ -x "$usr/$games" ] || fail "$games is not executable"

# The icons: PNGs of their folder's size.
icons=0
for icon in "$usr"/share/icons/hicolor/*/apps/$id.png; do
    size=$(basename "$(dirname "$(dirname "$icon")")")
    described=$(file -b "$icon")
    case "$described" in
        "PNG image data, ${size/x/ x }, 8-bit/color RGBA"*) ;;
        *) fail "the icon for $size is not a $size PNG with transparency: $described" ;;
    esac
    icons=$((icons + 1))
done
[ "$icons" -eq 6 ] || fail "found $icons icons, not 6"

# The menu entry: desktop-file-validate prints nothing for a faultless file, hints included.
desktop=$usr/share/applications/$id.desktop
validated=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate rejects $id.desktop: $validated"
[ -z "$validated" ] || fail "desktop-file-validate has something to say about $id.desktop: $validated"
grep -qx 'Exec=vusko' "$desktop" || fail "$id.desktop does not start vusko"
grep -qx "Icon=$id" "$desktop" || fail "$id.desktop does not name the icon $id"
grep -q '^Categories=.*Game;' "$desktop" || fail "$id.desktop is not in the Game category"
grep -Eq '^Categories=.*(RolePlaying|AdventureGame);' "$desktop" || fail "$id.desktop names no kind of game"

# The AppStream data, alone and together with the menu entry and the icons it names. The
# screenshots and the home page are on the published repository, which a build has no network to
# reach: --no-net checks everything but that they can be downloaded. Even the pedantic hints must
# be silent.
metainfo=$usr/share/metainfo/$id.metainfo.xml
validated=$(appstreamcli validate --no-net --strict --pedantic "$metainfo" 2>&1) \
    || fail "appstreamcli validate rejects $id.metainfo.xml: $validated"
if grep -Eq '^[EWIP]: ' <<< "$validated"; then
    fail "appstreamcli validate has something to say about $id.metainfo.xml: $validated"
fi
validated=$(appstreamcli validate-tree --no-net --strict --pedantic "$work/root" 2>&1) \
    || fail "appstreamcli validate-tree rejects the installation: $validated"
if grep -Eq '^[EWIP]: ' <<< "$validated"; then
    fail "appstreamcli validate-tree has something to say about the installation: $validated"
fi
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "$id.metainfo.xml has not the game's licence"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "$id.metainfo.xml does not launch $id.desktop"
grep -q '<content_rating type="oars-1.1">' "$metainfo" || fail "$id.metainfo.xml has no content rating"

# The screenshots are those of docs/, at the sizes the data gives.
shots=$(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">.*/docs/\([^/<]*\)</image>.*|\3 \1 \2|p' "$metainfo")
[ "$(wc -l <<< "$shots")" -ge 3 ] || fail "$id.metainfo.xml names fewer than three screenshots of docs/: $shots"
[ "$(grep -c '<image' "$metainfo")" -eq "$(wc -l <<< "$shots")" ] || fail "$id.metainfo.xml names pictures outside docs/"
while read -r shot width height; do
    [ -f "$docs/$shot" ] || fail "the screenshot $shot named by $id.metainfo.xml is not in docs/"
    described=$(file -b "$docs/$shot")
    case "$described" in
        "PNG image data, $width x $height,"*) ;;
        *) fail "docs/$shot is not a $width x $height PNG, as $id.metainfo.xml says: $described" ;;
    esac
done <<< "$shots"

# The manual page renders without a warning, and tells of the keys and the files.
manual=$usr/$(grep 'man6/vusko.6' "$expected")
MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$manual" > "$work/manual.txt" 2> "$work/manual.err" \
    || fail "man -l $manual failed: $(cat "$work/manual.err")"
[ ! -s "$work/manual.err" ] || fail "man -l $manual warns: $(cat "$work/manual.err")"
for heading in NAME SYNOPSIS DESCRIPTION KEYS FILES; do
    grep -q "^$heading" "$work/manual.txt" || fail "the manual page has no section $heading"
done
for text in Keys.mappings high.score 'alt+q'; do
    grep -q "$text" "$work/manual.txt" || fail "the manual page does not mention $text"
done

echo "PASS: the installation holds exactly the expected files, and its validators accept them"
