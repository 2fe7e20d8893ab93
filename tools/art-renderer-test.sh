#!/bin/sh
# ArtRenderer rewrites only what changed: a second run writes nothing and keeps every date, a
# changed tile rewrites that one PNG alone, and the full-screen pictures (lettered with the fonts
# installed) are written only when asked for.
#   art-renderer-test.sh ARTRENDERER ART_FOLDER
renderer=${1:?usage: art-renderer-test.sh ARTRENDERER ART_FOLDER}
art=${2:?usage: art-renderer-test.sh ARTRENDERER ART_FOLDER}

work=$(mktemp -d "${TMPDIR:-/tmp}/vusko-art.XXXXXX") || { echo "FAIL: no temporary folder"; exit 1; }
trap 'rm -rf "$work"' EXIT
export HOME="$work/home"
mkdir -p "$HOME"
cp -R "$art" "$work/art" || { echo "FAIL: cannot copy $art"; exit 1; }

fail() { echo "FAIL: $*"; exit 1; }
dates() { (cd "$work/out" && ls -l --time-style=+%s.%N | sort); }

"$renderer" "$work/art" "$work/out" > "$work/first.txt" 2>&1 || fail "the first run: $(cat "$work/first.txt")"
grep -q ' written to ' "$work/first.txt" || fail "the first run said: $(cat "$work/first.txt")"
[ -f "$work/out/item_ale.png" ] || fail "no tile written"
[ -e "$work/out/title.png" ] && fail "the title was written without --screens"

dates > "$work/before.txt"
sleep 1
"$renderer" "$work/art" "$work/out" > "$work/second.txt" 2>&1 || fail "the second run: $(cat "$work/second.txt")"
grep -q ', 0 written to ' "$work/second.txt" || fail "the second run wrote again: $(cat "$work/second.txt")"
dates > "$work/after.txt"
cmp -s "$work/before.txt" "$work/after.txt" || fail "unchanged pictures changed date: $(diff "$work/before.txt" "$work/after.txt")"

# One pixel of the Ale's label changes colour (its first 'c' becomes 'b'): that PNG alone is written.
awk '/^tile / { ale = ($2 == "item_ale") } ale && ! done && /c/ { sub (/c/, "b"); done = 1 } { print }' \
    "$work/art/items_drinks.txt" > "$work/drinks.txt" && mv "$work/drinks.txt" "$work/art/items_drinks.txt"
"$renderer" "$work/art" "$work/out" > "$work/third.txt" 2>&1 || fail "the third run: $(cat "$work/third.txt")"
grep -q ', 1 written to ' "$work/third.txt" || fail "a changed tile: $(cat "$work/third.txt")"
dates > "$work/third-dates.txt"
changed=$(diff "$work/after.txt" "$work/third-dates.txt" | grep '^>' | awk '{ print $NF }')
[ "$changed" = "item_ale.png" ] || fail "a changed Ale rewrote: $changed"

"$renderer" --screens "$work/art" "$work/out" > "$work/screens.txt" 2>&1 || fail "--screens: $(cat "$work/screens.txt")"
for screen in title intro gameover; do
    [ -s "$work/out/$screen.png" ] || fail "--screens wrote no $screen.png"
done

echo "PASS: the renderer rewrites only what changed, and the full-screen pictures only when asked"
