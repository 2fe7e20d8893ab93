#!/bin/bash
# F11 (the application's full screen) in every mode and over every overlay: the window fills the
# screen (1600 x 1200, the game at exactly 2x) with the same picture, the overlay still open, and
# F11 again brings the window back as it was. The overlay then still has the keys: the key that
# closes it does. One case a row:
#
#   where the game is   the key that then closes the overlay ("-" where none is open; "Ok" is
#                       a click on the key setup's Ok)
#
#   fullscreen-everywhere.sh GAME_BINARY [ARTEFACTS]
set -u
screenSize=1600x1200
source "$(dirname "$0")/lib.sh"

e2eBegin fullscreen-everywhere "${1:?usage: fullscreen-everywhere.sh GAME_BINARY [ARTEFACTS]}" "${2:-${VUSKO_ARTEFACTS:-build/artefacts}}"

cases=(
    "title        -"
    "name-entry   Return"
    "story        -"
    "play         -"
    "rucksack     space"
    "achievements Escape"
    "key-setup    Ok"
    "game-over    -"
)

# expectSize W H WHAT: the window has that size (for up to 5 s).
expectSize()
{
    for _ in $(seq 1 25); do
        learnWindow
        [ "$windowWidth $windowHeight" = "$1 $2" ] && return 0
        sleep 0.2
    done
    fail "$3: the window is ${windowWidth}x$windowHeight, not ${1}x$2"
}

# samePicture A B WHAT: the two shots of the same size show the same (a blink, a caret or
# drawing at another scale may differ in a few pixels; a closed overlay differs in tens of
# thousands).
samePicture()
{
    countDiffering "$1" "$2" 25
    [ "$differing" -lt 6000 ] || fail "$3 ($differing pixels differ; see $(basename "$1") and $(basename "$2"))"
}

for row in "${cases[@]}"; do
    read -r where closeKey <<< "$row"
    rm -rf "$HOME" && mkdir -p "$HOME" || fail "cannot empty the HOME"
    startGame
    goToMode "$where"
    shoot "fullscreen-everywhere-$where-1-before.png"
    before="$artefacts/fullscreen-everywhere-$where-1-before.png"

    press F11
    expectSize 1600 1200 "F11 in $where"
    settle 1
    shoot "fullscreen-everywhere-$where-2-full.png"
    convert "$artefacts/fullscreen-everywhere-$where-2-full.png" -resize 800x600\! "$work/full-halved.png" \
        || fail "could not halve the full-screen shot"
    samePicture "$work/full-halved.png" "$before" "F11 in $where: the full screen does not show what the window showed"

    press F11
    expectSize 800 600 "F11 again in $where"
    settle 1
    shoot "fullscreen-everywhere-$where-3-back.png"
    samePicture "$artefacts/fullscreen-everywhere-$where-3-back.png" "$before" \
        "F11 twice in $where: the window does not show what it showed before"

    if [ "$closeKey" != - ]; then
        if [ "$closeKey" = Ok ]; then click 765 497; else press "$closeKey"; fi
        shootChanged "fullscreen-everywhere-$where-4-closed.png" "fullscreen-everywhere-$where-3-back.png" \
            "after F11 twice in $where, $closeKey did not close the overlay: it lost the keys"
    fi

    press ctrl+q
    waitForExit 5 "ctrl+q after F11 in $where"
    note "F11 in $where: full screen and back, the picture kept"
done

echo "PASS: F11 fills the screen and comes back in every mode and overlay, the overlay kept; screenshots fullscreen-everywhere-*.png in $artefacts"
