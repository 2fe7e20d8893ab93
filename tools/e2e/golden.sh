#!/bin/bash
# Replays tools/e2e/golden.replay with a fixed seed and compares every line the game shows with
# tools/e2e/golden.expected, so that any change in the game's behaviour or texts is noticed.
#   golden.sh VUSKO_REPLAY            check
#   golden.sh --update VUSKO_REPLAY   write the expected output anew (after a deliberate change)
set -u

update=0
if [ "${1:-}" = "--update" ]; then
    update=1
    shift
fi

replay=${1:?usage: golden.sh [--update] VUSKO_REPLAY}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/vusko-golden.XXXXXX") || { echo "FAIL: no temporary folder"; exit 1; }
trap 'rm -rf "$work"' EXIT
export HOME="$work/home"
mkdir -p "$HOME"

"$replay" --seed 29 --commands "$here/golden.replay" > "$work/out.txt" 2> "$work/err.txt" \
    || { cat "$work/err.txt"; echo "FAIL: VuskoReplay exited with $?"; exit 1; }

if [ $update -eq 1 ]; then
    cp "$work/out.txt" "$here/golden.expected"
    echo "golden.expected written"
    exit 0
fi

if ! diff -u "$here/golden.expected" "$work/out.txt"; then
    echo "FAIL: the replay differs from golden.expected (if the change is meant, run tools/update-goldens.sh)"
    exit 1
fi

echo "PASS: the golden replay"
