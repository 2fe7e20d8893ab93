#!/bin/bash
# Checks a Debian build of the game (packaging/build-deb.sh BUILD_DIR) as Debian checks its own
# packages:
#   - hardening-check finds every feature in the program, as built and as packaged;
#   - every object of the game's own code (its sources, its pictures and the framework's modules
#     compiled with them) was compiled with the hardening flags: its compile command has
#     _FORTIFY_SOURCE, its debug information names the stack protector, the stack-clash
#     protection and the control-flow protection, and its notes carry the IBT and SHSTK marks;
#     the fortified calls in these objects are listed;
#   - no build path is left in the program or its debug symbols;
#   - lintian finds nothing at all in the package, down to its informational tags.
#
#   check-debian-build.sh BUILD_DIR
set -u
build=${1:?usage: check-debian-build.sh BUILD_DIR}
build=$(cd "$build" && pwd)
source=$(cd "$(dirname "$0")/.." && pwd)

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

for program in hardening-check lintian readelf nm dpkg-deb python3; do
    command -v "$program" > /dev/null || fail "$program is not installed (tools/install-deps.sh --package)"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/vusko-debian-build.XXXXXX") || fail "no temporary folder"
trap 'rm -rf "$work"' EXIT

built=$build/Vusko_artefacts/RelWithDebInfo/Vusko
debs=("$build"/package/vusko_*.deb)
[ -x "$built" ] || fail "no program at $built: build it with packaging/build-deb.sh $build"
[ -f "${debs[0]}" ] || fail "no package in $build/package: make it with packaging/build-deb.sh $build"
deb=${debs[0]}
grep -q "VUSKO_DEBIAN_BUILD:BOOL=ON" "$build/CMakeCache.txt" || fail "$build is not a Debian build (VUSKO_DEBIAN_BUILD is off)"

# The linker marks a program as protected by control-flow enforcement only when every object
# in it is marked; Debian 12's C start files (Scrt1.o, crti.o of libc6-dev) are not, so no
# program linked on it can be, however its own code was compiled. Only then is that one line
# of hardening-check allowed to say no; the game's own objects are checked one by one below.
startFiles=$(gcc -print-file-name=Scrt1.o)
cfiPossible=yes
readelf -n "$startFiles" | grep -q 'x86 feature: IBT, SHSTK' || cfiPossible=no

# hardening-check: every line "yes", for the program as built and as packaged.
dpkg-deb -x "$deb" "$work/root"
packaged=$work/root/usr/games/vusko
for program in "$built" "$packaged"; do
    hardening-check "$program" > "$work/hardening" 2>&1
    cat "$work/hardening"
    grep -v ':$' "$work/hardening" | grep -v ': yes' > "$work/missing"
    if [ $cfiPossible = no ] && grep -q 'Control flow integrity: no' "$work/missing"; then
        echo "(control flow integrity: the system's start file $startFiles is not marked for it, so no program linked here can be)"
        sed -i '/Control flow integrity: no/d' "$work/missing"
    fi
    [ ! -s "$work/missing" ] || fail "hardening-check misses features in $program: $(cat "$work/missing")"
done

# Every object of the game's own code.
find "$build/CMakeFiles/vusko_core.dir" "$build/CMakeFiles/Vusko.dir" "$build/CMakeFiles/VuskoPictures.dir" \
    -name '*.o' | LC_ALL=C sort > "$work/objects"
count=$(wc -l < "$work/objects")
[ "$count" -gt 50 ] || fail "only $count objects of the game found in $build"
while read -r object; do
    readelf -n "$object" | grep -q 'x86 feature: IBT, SHSTK' \
        || fail "$object has no IBT and SHSTK marks: not compiled with -fcf-protection"
    readelf --debug-dump=info --dwarf-depth=1 "$object" 2> /dev/null | grep 'DW_AT_producer' > "$work/producer"
    [ -s "$work/producer" ] || fail "$object has no debug information naming its compiler's options"
    for flag in -fstack-protector-strong -fstack-clash-protection -fcf-protection; do
        grep -q -- "$flag" "$work/producer" || fail "$object was compiled without $flag: $(cat "$work/producer")"
    done
done < "$work/objects"
echo "all $count objects of the game's code: stack protector strong, stack-clash protection, control-flow protection (IBT, SHSTK)"

# Every compile command of the game's code defines _FORTIFY_SOURCE and maps the paths.
python3 - "$build/compile_commands.json" > "$work/commands" << 'PYTHON' || fail "compile commands: $(cat "$work/commands")"
import json, sys
entries = [e for e in json.load(open(sys.argv[1]))
           if any(f" -o CMakeFiles/{d}.dir/" in e["command"] for d in ("vusko_core", "Vusko", "VuskoPictures"))]
bad = [e["file"] for e in entries
       if "-D_FORTIFY_SOURCE=2" not in e["command"] or "-ffile-prefix-map=" not in e["command"]]
if not entries or bad:
    print("without _FORTIFY_SOURCE or path maps:", bad or "no commands at all")
    sys.exit(1)
print(len(entries))
PYTHON
echo "all $(cat "$work/commands") compile commands of the game's code: -D_FORTIFY_SOURCE=2, paths mapped"

# The fortified calls come from objects compiled here (not only from the pugixml archive). The
# game's own C++ sources call no C function whose buffer size the compiler knows, so these are
# the framework's modules, compiled with the game's flags.
while read -r object; do
    nm -u "$object" | awk -v object="${object#"$build"/CMakeFiles/}" \
        '$2 ~ /^__.*_chk$/ && $2 != "__stack_chk_fail" { print $2 " (" object ")" }'
done < "$work/objects" | LC_ALL=C sort -u > "$work/fortified"
[ -s "$work/fortified" ] || fail "no object compiled here calls a fortified function"
echo "fortified calls in the objects compiled here: $(paste -s -d, "$work/fortified" | sed 's/,/, /g')"

# No build path in the program or its debug symbols.
for file in "$built" "$build"/package/*.ddeb; do
    [ -f "$file" ] || continue
    if [ "${file%.ddeb}" != "$file" ]; then
        mkdir -p "$work/dbgsym"
        dpkg-deb -x "$file" "$work/dbgsym"
        file=$(find "$work/dbgsym" -name '*.debug' | head -n 1)
    fi
    if strings -a "$file" | grep -F -q -e "$source" -e "$build"; then
        fail "$file names the build's folders: $(strings -a "$file" | grep -F -e "$source" -e "$build" | head -n 3)"
    fi
done
echo "no build path in the program or its debug symbols"

# lintian, down to the informational tags: none at all, for the package and its debug symbols'
# package, read together as the packages of one source (so that lintian sees that the latter's
# documentation link leads to the former's folder).
packages=("$build"/package/*.deb "$build"/package/*.ddeb)
[ -f "${packages[-1]}" ] || unset 'packages[-1]'
lintian --info --display-info --pedantic --fail-on error,warning,info,pedantic "${packages[@]}" > "$work/lintian" 2>&1
status=$?
grep -v 'root privileges' "$work/lintian" > "$work/tags"
names=$(for package in "${packages[@]}"; do basename "$package"; done | paste -sd ' ' -)
[ $status -eq 0 ] && [ ! -s "$work/tags" ] || fail "lintian has tags for $names: $(cat "$work/tags")"
echo "lintian: no tags for $names, down to info and pedantic"

echo "PASS: the Debian build in $build"
