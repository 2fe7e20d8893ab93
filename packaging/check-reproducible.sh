#!/bin/bash
# Builds the Debian package twice from scratch, from two copies of this source tree in different
# folders (of different names and depths), and checks that the two packages (and the debug
# symbols' packages) are the same bit for bit. Without the compiler cache, so that every object
# is really compiled twice: about twice the time of one full build of the game.
#
#   check-reproducible.sh [--cache]     (--cache lets the compiler cache answer: quicker, weaker)
#
# The copies hold the tree's files as they are now (committed or not, untracked ones included);
# SOURCE_DATE_EPOCH is the time of its last commit. Everything is made in a temporary folder,
# removed at the end.
set -u
source=$(cd "$(dirname "$0")/.." && pwd)
[ "${1:-}" = --cache ] || export CCACHE_DISABLE=1

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/vusko-reproducible.XXXXXX") || fail "no temporary folder"
trap 'rm -rf "$work"' EXIT
SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct) || fail "no commit to take the date from"
export SOURCE_DATE_EPOCH

copies=("$work/one/vusko" "$work/second-build/of/the/game")
for copy in "${copies[@]}"; do
    mkdir -p "$copy"
    (cd "$source" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$copy") \
        || fail "could not copy the source tree to $copy"
done

for copy in "${copies[@]}"; do
    start=$(date +%s)
    bash "$copy/packaging/build-deb.sh" "$copy/build-deb" --debug-symbols > "$copy.log" 2>&1 \
        || fail "the build in $copy failed: $(tail -n 30 "$copy.log")"
    echo "built in $copy in $(($(date +%s) - start)) s"
done

one=${copies[0]}/build-deb/package
two=${copies[1]}/build-deb/package
(cd "$one" && ls) > "$work/names-one"
(cd "$two" && ls) > "$work/names-two"
diff -u "$work/names-one" "$work/names-two" || fail "the two builds made different packages"

same=0
for name in $(cat "$work/names-one"); do
    [ -f "$one/$name" ] || continue
    if cmp -s "$one/$name" "$two/$name"; then
        echo "same: $name ($(stat -c %s "$one/$name") bytes, sha256 $(sha256sum < "$one/$name" | cut -c1-16)...)"
        same=$((same + 1))
        continue
    fi
    # Where they differ: the control data, then each file.
    for side in one two; do
        dir=$work/unpacked-$side/$name
        mkdir -p "$dir"
        deb=$([ $side = one ] && echo "$one/$name" || echo "$two/$name")
        dpkg-deb -x "$deb" "$dir/data"
        dpkg-deb -e "$deb" "$dir/control"
        dpkg-deb -c "$deb" > "$dir/listing"
    done
    diff -r "$work/unpacked-one/$name" "$work/unpacked-two/$name" | head -n 20
    fail "$name differs between the two builds"
done
[ "$same" -gt 0 ] || fail "no packages were made"
echo "PASS: $same packages the same bit for bit from two builds in different folders"
