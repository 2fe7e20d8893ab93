#!/bin/bash
# The application's quit (ctrl+q) ends the program at once in every mode and over every overlay,
# and Escape closes the achievements as space does. One case a row: where the game is.
#
#   quit-everywhere.sh GAME_BINARY [ARTEFACTS]
set -u
source "$(dirname "$0")/lib.sh"

e2eBegin quit-everywhere "${1:?usage: quit-everywhere.sh GAME_BINARY [ARTEFACTS]}" "${2:-${VUSKO_ARTEFACTS:-build/artefacts}}"

places=(title name-entry story play rucksack key-setup game-over achievements)

for where in "${places[@]}"; do
    rm -rf "$HOME" && mkdir -p "$HOME" || fail "cannot empty the HOME"
    startGame
    shoot "quit-everywhere-0-title.png"
    goToMode "$where"
    shoot "quit-everywhere-$where.png"
    [ "$where" = title ] || [ "$(pixelsOf "$artefacts/quit-everywhere-0-title.png")" != "$(pixelsOf "$artefacts/quit-everywhere-$where.png")" ] \
        || fail "the keys to $where left the title as it was"

    press ctrl+q
    waitForExit 5 "ctrl+q in $where"
    note "ctrl+q in $where quit at once"
done

# Escape closes the achievements: the game-over page is back.
rm -rf "$HOME" && mkdir -p "$HOME" || fail "cannot empty the HOME"
startGame
goToMode game-over
shoot quit-everywhere-game-over-page.png
press a
shootChanged quit-everywhere-achievements-open.png quit-everywhere-game-over-page.png "a on the game-over page did not show the achievements"
press Escape
settle 1
shoot quit-everywhere-achievements-closed.png
countDiffering "$artefacts/quit-everywhere-achievements-closed.png" "$artefacts/quit-everywhere-game-over-page.png" 3
[ "$differing" -lt 400 ] || fail "Escape did not close the achievements ($differing pixels differ from the game-over page)"
press alt+q
waitForExit 10 "alt+q on the game-over page"

echo "PASS: ctrl+q quits at once in every mode and overlay, Escape closes the achievements; screenshots quit-everywhere-*.png in $artefacts"
