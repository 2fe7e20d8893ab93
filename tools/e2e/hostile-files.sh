#!/bin/bash
# The real game started on the files that used to bring it down, as Keys.mappings and as
# high.score: 18 bytes of a broken document type, 9 bytes of an unclosed element, 200,000 nested
# elements, and a key file that maps nothing at all. Each time the game must start, play, quit
# with ctrl+q (the application's Quit) and exit normally, and each damaged file must still be
# there byte for byte, kept aside under a name that says why.
#
#   hostile-files.sh GAME_BINARY [ARTEFACTS]
set -u
source "$(dirname "$0")/lib.sh"

e2eBegin hostile-files "${1:?usage: hostile-files.sh GAME_BINARY [ARTEFACTS]}" "${2:-${VUSKO_ARTEFACTS:-build/artefacts}}"
folder="$HOME/.config/.Vusko"

makeExample()
{
    case "$1" in
        doctype) printf '\x3c\x21\x44\x4f\x43\x54\x59\x50\x45\xbe\x63\x74\x72\x6c\xff\xff\x20\x22' ;;
        unclosed) printf '<e><?r?>x' ;;
        deep) for _ in $(seq 1 200000); do printf '<a>'; done ;;
        nothing-mapped) printf '<?xml version="1.0" encoding="UTF-8"?>\n\n<KEYMAPPINGS basedOnDefaults="0"/>\n' ;;
    esac
}

for example in doctype unclosed deep nothing-mapped; do
    rm -rf "$folder"
    mkdir -p "$folder"
    makeExample "$example" > "$work/example"
    cp "$work/example" "$folder/Keys.mappings"
    cp "$work/example" "$folder/high.score"

    startGame
    press space
    typeText "Hostile"
    press Return
    press space
    for key in h j k l; do
        press "$key"
        settle 0.1
    done
    settle
    shoot "hostile-files-$example.png"
    gameIsRunning || fail "$example: the game ended while playing"

    press ctrl+q
    waitForExit 10 "ctrl+q with the $example file"

    if [ "$example" = nothing-mapped ]; then
        # A whole key file: read, and written again at exit as the keys now stand: every game
        # key gone, Quit's kept.
        grep -q '<UNMAPPING commandId="1" ' "$folder/Keys.mappings" || fail "$example: Keys.mappings was not written back"
        grep -q 'UNMAPPING commandId="1001"' "$folder/Keys.mappings" && fail "$example: Quit lost its key"
    else
        aside=$(find "$folder" -maxdepth 1 -name 'Keys.mappings.*-2*' | head -n 1)
        [ -n "$aside" ] || fail "$example: the damaged Keys.mappings was not kept aside ($(ls -a "$folder"))"
        cmp -s "$aside" "$work/example" || fail "$example: $aside is not the damaged file byte for byte"
        grep -q "Keys.mappings is .*; kept it as $(basename "$aside")" "$work/game.log" || fail "$example: nothing was said about Keys.mappings"
    fi

    # The record file is binary: whatever it held was read as a score or kept aside, never lost.
    if ! cmp -s "$folder/high.score" "$work/example"; then
        aside=$(find "$folder" -maxdepth 1 -name 'high.score.*-2*' | head -n 1)
        [ -n "$aside" ] && cmp -s "$aside" "$work/example" || fail "$example: high.score was lost"
    fi

    note "$example: started, played, quit; nothing lost ($(ls "$folder" | tr '\n' ' '))"
done

echo "PASS: the game starts, plays and quits on every damaged file, and keeps them all"
