#!/bin/bash
# A name with "Depth 50" in it starts the game on level 50, the engine room: a bordered hall
# with the Planetary Engine at (12, 8) and the wanderer on the up ladder at (13, 8).
#
# Checks, in this order:
#   - without a window, VuskoReplay with the same name ends on a status line with "Level: 50";
#   - in a real window (space, the name typed, Return, space) the map and the status panel's
#     name, health, turn and level look exactly like VuskoReplay's frame of the same game (the
#     engine room has nothing random in it);
#   - on its own, without the replay: the engine's cell does not look like a floor cell, the
#     hall's floor cells look alike, and the level number on the status line is no longer the
#     one the title showed (level 1).
#
#   depth50.sh GAME_BINARY VUSKO_REPLAY [ARTEFACTS]
set -u
source "$(dirname "$0")/lib.sh"

e2eBegin depth50 "${1:?usage: depth50.sh GAME_BINARY VUSKO_REPLAY [ARTEFACTS]}" "${3:-${VUSKO_ARTEFACTS:-build/artefacts}}"
useReplay "${2:?usage: depth50.sh GAME_BINARY VUSKO_REPLAY [ARTEFACTS]}"

playerName="Explorer Depth 50"

# What the game itself says about the same start.
replayFrame "$work/expected-engine-room.png" --name "$playerName" "Show Next Message" "Show Next Message"
cp "$work/expected-engine-room.txt" "$artefacts/depth50-replay.txt"
status=$(grep '^Turn: ' "$work/expected-engine-room.txt")
grep -q 'Level: 50 ' <<< "$status" || fail "VuskoReplay's final status line shows no \"Level: 50\": $status"
grep -q 'Mode: play' <<< "$status" || fail "VuskoReplay's game is not in play: $status"
note "VuskoReplay: $status"

startGame
shoot depth50-1-title.png
press space
typeText "$playerName"
shootChanged depth50-2-name.png depth50-1-title.png "space on the title did not bring up name entry"
press Return
shootChanged depth50-3-story.png depth50-2-name.png "Return did not close name entry"
press space
shootMatching depth50-4-engine-room.png "$work/expected-engine-room.png" \
    "the game with the name \"$playerName\" does not show the engine room and \"Level: 50\" as the game draws them"

shot="$artefacts/depth50-4-engine-room.png"

# The engine's cell against the floor beside the wanderer, and two floor cells against each
# other (the floor is one picture, so they are alike).
cell()
{
    cropOf "$shot" $(($1 * 32)) $(($2 * 32)) 32 32 "$3"
}
cell 12 8 "$work/engine-cell.png"
cell 14 8 "$work/floor-cell.png"
cell 13 9 "$work/floor-cell-2.png"
countDiffering "$work/floor-cell.png" "$work/floor-cell-2.png" 2
[ "$differing" -lt 16 ] || fail "two floor cells of the hall, (14, 8) and (13, 9), differ in $differing pixels"
countDiffering "$work/engine-cell.png" "$work/floor-cell.png" 10
[ "$differing" -gt 200 ] || fail "the engine's cell (12, 8) looks like a floor cell (only $differing of 1024 pixels differ)"

# The number after "Level:" (drawn from x 275 on the second status row, its value after the
# label): the title showed level 1, the engine room shows another number.
cropOf "$artefacts/depth50-1-title.png" 330 540 70 22 "$work/level-on-title.png"
cropOf "$shot" 330 540 70 22 "$work/level-in-play.png"
countDiffering "$work/level-on-title.png" "$work/level-in-play.png"
[ "$differing" -gt 0 ] || fail "the status line's level number did not change from the title's level 1"

press alt+q
waitForExit 10 "alt+q"

echo "PASS: \"$playerName\" starts in the engine room on level 50; screenshots depth50-*.png in $artefacts"
