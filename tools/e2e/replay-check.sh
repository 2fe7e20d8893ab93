#!/bin/bash
# Runs VuskoReplay on a short script and checks what it prints.
#   replay-check.sh VUSKO_REPLAY SCRIPT [ARTEFACTS]
# Runs with a fresh temporary HOME, which the tool must leave untouched (it makes its own).
set -u

replay=${1:?usage: replay-check.sh VUSKO_REPLAY SCRIPT [ARTEFACTS]}
script=${2:?usage: replay-check.sh VUSKO_REPLAY SCRIPT [ARTEFACTS]}
artefacts=${3:-${VUSKO_ARTEFACTS:-build/artefacts}}

work=$(mktemp -d "${TMPDIR:-/tmp}/vusko-replay-check.XXXXXX") || { echo "FAIL: no temporary folder"; exit 1; }
trap 'rm -rf "$work"' EXIT
export HOME="$work/home"
mkdir -p "$HOME" "$artefacts"

fail()
{
    echo "FAIL: $*"
    exit 1
}

"$replay" --help > "$work/help.txt" || fail "--help exited with $?"
grep -q -- "--commands" "$work/help.txt" || fail "--help does not describe --commands"

"$replay" --seed 5 --png "$artefacts/replay-walk.png" --commands "$script" > "$work/out.txt" 2> "$work/err.txt"
status=$?
cat "$work/out.txt"
cat "$work/err.txt" >&2
[ $status -eq 0 ] || fail "VuskoReplay exited with $status"
grep -q '^Turn: [0-9]* ' "$work/out.txt" || fail "no final \"Turn:\" status line"
grep -q 'Mode: play' "$work/out.txt" || fail "the game is not in play after the script"
grep -q '^Alice ' "$work/out.txt" || fail "the name from the script was not entered"
grep -q '^Move Left ->' "$work/out.txt" || fail "no line for the first move"
[ -s "$artefacts/replay-walk.png" ] || fail "no final frame saved"
[ ! -e "$HOME/.config" ] || fail "VuskoReplay wrote into HOME without being asked"

# The same seed and script replay the same game.
"$replay" --seed 5 --commands "$script" > "$work/again.txt" 2> /dev/null || fail "second run failed"
cmp -s "$work/out.txt" "$work/again.txt" || fail "the same seed and script gave a different replay"

# Commands as arguments, and the game's folder kept where asked.
"$replay" --seed 2 --home "$work/kept" "Show Next Message" "Show Next Message" "Rest" 3 > "$work/args.txt" \
    || fail "commands as arguments failed"
grep -q '^Rest ->' "$work/args.txt" || fail "no line for Rest given as an argument"
grep -q '^Move Left ->' "$work/args.txt" || fail "command 3 given by number was not run as Move Left"
[ -d "$work/kept/.config/.Vusko" ] || fail "--home did not keep the game's folder"

# A typo is refused before anything runs.
"$replay" "Move Sideways" > /dev/null 2>&1
[ $? -eq 2 ] || fail "an unknown command was not refused with exit status 2"

echo "PASS: VuskoReplay"
