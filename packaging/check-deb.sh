#!/bin/bash
# Makes the Debian package with CPack (in a temporary folder) and checks it: its control data
# (name, section, a description, and dependencies naming the package of every shared library the
# program links), and that it holds exactly the installed files, owned by root.
#
#   check-deb.sh BUILD_DIR INSTALLED_FILES
#
# INSTALLED_FILES lists the files below the prefix, one a line, sorted; the package's prefix is
# /usr. The temporary folder is removed at the end.
set -u
build=${1:?usage: check-deb.sh BUILD_DIR INSTALLED_FILES}
expected=${2:?usage: check-deb.sh BUILD_DIR INSTALLED_FILES}

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

for program in cpack dpkg-deb dpkg-shlibdeps objdump; do
    command -v "$program" > /dev/null || fail "$program is not installed (tools/install-deps.sh installs it)"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/vusko-deb.XXXXXX") || fail "no temporary folder"
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" > "$work/cpack.log" 2>&1 \
    || fail "cpack failed: $(cat "$work/cpack.log")"
debs=("$work"/vusko_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single vusko_*.deb: $(ls "$work")"
deb=${debs[0]}
echo "made $(basename "$deb") ($(stat -c %s "$deb") bytes)"

field()
{
    dpkg-deb -f "$deb" "$1"
}

[ "$(field Package)" = vusko ] || fail "the package is called '$(field Package)', not vusko"
[ "$(field Section)" = games ] || fail "the package's section is '$(field Section)', not games"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "the package is for '$(field Architecture)'"
[ -n "$(field Version)" ] || fail "the package has no version"
[ -n "$(field Maintainer)" ] || fail "the package has no maintainer"

# The sources compiled into the program, with the versions it was built with.
for package in juce-modules-source libpugixml-dev; do
    builtWith=$(dpkg-query -W -f='${source:Package} (= ${source:Version})' "$package")
    grep -qF "$builtWith" <<< "$(field Built-Using)" \
        || fail "Built-Using is '$(field Built-Using)', without $builtWith"
done
[ "$(field Source)" = vusko ] || fail "the package's Source field is '$(field Source)', not vusko"

# A one-line synopsis and a longer description below it.
description=$(field Description)
synopsis=$(head -n 1 <<< "$description")
[ -n "$synopsis" ] && [ ${#synopsis} -le 80 ] || fail "the synopsis '$synopsis' is empty or too long"
[ "$(wc -l <<< "$description")" -ge 5 ] || fail "the package has no long description: $description"
grep -q 'Planetary Engine' <<< "$description" || fail "the long description does not tell of the game: $description"
grep -q "best score ever made is kept with its holder's name" <<< "$description" \
    || fail "the long description is not the text of packaging/description.txt: $description"

# Every shared library the program links comes with a package it depends on. The libraries the
# framework opens while running (named in the program) come with one it depends on or recommends;
# those without which no window opens (libX11, libXext) with one it depends on. The texts need
# fonts.conf, which fontconfig-config has (with a font).
depends=$(field Depends)
recommends=$(field Recommends)
[ -n "$depends" ] || fail "the package names no dependencies"
echo "Depends: $depends"
echo "Recommends: $recommends"
dpkg-deb -x "$deb" "$work/unpacked"
program=$work/unpacked/usr/$(grep '/vusko$' "$expected")
[ -x "$program" ] || fail "the package holds no program at /usr/$(grep '/vusko$' "$expected")"

# ownerOf LIBRARY: the package that has the library on this machine, or nothing.
ownerOf()
{
    local path
    path=$(ldconfig -p | awk -v lib="$1" '$1 == lib { print $NF; exit }')
    [ -n "$path" ] || return 0
    { dpkg -S "$(readlink -f "$path")" || dpkg -S "$path"; } 2> /dev/null | head -n 1 | cut -d: -f1
}

# names RELATIONS PACKAGE: the relation field names the package (alone or as an alternative).
names()
{
    local package
    package=$(sed 's/[.+]/\\&/g' <<< "$2")
    grep -Eq "(^|[,|] *)$package( |,|\||$)" <<< "$1"
}

linked=$(objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }')
[ -n "$linked" ] || fail "the program links no shared library? $(objdump -p "$program" | head)"
for library in $linked; do
    owner=$(ownerOf "$library")
    [ -n "$owner" ] || fail "no package on this machine has $library, which the program links"
    names "$depends" "$owner" || fail "the program links $library of $owner, but the package does not depend on $owner"
done

opened=$(strings -a "$program" | grep -E '^lib[A-Za-z0-9_+-]+\.so(\.[0-9]+)+$' | LC_ALL=C sort -u)
for library in $opened; do
    grep -qx "$library" <<< "$linked" && continue
    owner=$(ownerOf "$library")
    if [ -z "$owner" ]; then
        echo "note: $library, which the program may open, is not on this machine; its package is not checked"
        continue
    fi
    case "$library" in
        libX11.so.*|libXext.so.*) names "$depends" "$owner" || fail "no window opens without $library, but the package does not depend on $owner" ;;
        *) names "$depends" "$owner" || names "$recommends" "$owner" || fail "the program opens $library of $owner, but the package neither depends on nor recommends $owner" ;;
    esac
done
grep -q 'libX11\.so' <<< "$opened" || fail "the program names no libX11 to open: has the framework changed how it opens windows?"
names "$depends" fontconfig-config || fail "the package does not depend on fontconfig-config, whose fonts.conf finds the fonts"

# Exactly the installed files, owned by root; every folder is one of theirs.
dpkg-deb -c "$deb" > "$work/contents" || fail "dpkg-deb -c cannot read the package"
awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' "$work/contents" | LC_ALL=C sort > "$work/files"
sed 's|^|usr/|' "$expected" > "$work/expected"
diff -u "$work/expected" "$work/files" > "$work/diff" \
    || fail "the package does not hold exactly the installed files (- installed, + packaged):
$(cat "$work/diff")"
awk '$2 != "root/root" { print }' "$work/contents" > "$work/foreign"
[ ! -s "$work/foreign" ] || fail "files not owned by root: $(cat "$work/foreign")"
awk '$1 ~ /^d/ { sub(/^\.\//, "", $6); sub(/\/$/, "", $6); print $6 }' "$work/contents" | while read -r folder; do
    [ -z "$folder" ] || grep -q "^$folder/" "$work/files" || echo "$folder"
done > "$work/empty-folders"
[ ! -s "$work/empty-folders" ] || fail "the package has folders with none of its files in them: $(cat "$work/empty-folders")"

# Nothing runs at installing or removing: no maintainer scripts.
dpkg-deb --ctrl-tarfile "$deb" | tar -t > "$work/control-files"
scripts=$(grep -E '(pre|post)(inst|rm)$' "$work/control-files")
[ -z "$scripts" ] || fail "the package has maintainer scripts: $scripts"

# Debian's own package checker, where it is installed (it is large, so the test tools leave it
# out): no errors and no warnings.
if command -v lintian > /dev/null; then
    lintian --fail-on error,warning "$deb" > "$work/lintian" 2>&1 \
        || fail "lintian finds errors or warnings: $(grep -v 'root privileges' "$work/lintian")"
    echo "lintian: no errors or warnings"
else
    echo "note: lintian is not installed; the package was not shown to it"
fi

echo "PASS: $(basename "$deb"): $(wc -l < "$work/files") files, section games, Depends: $depends"
