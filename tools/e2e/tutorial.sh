#!/bin/bash
# Plays the tutorial to its end in a real window with real key presses:
# title -> t -> walk from (12, 8) to the down ladder at (9, 14) with b b b j j j -> shift+. (down
# to room two, arriving on its up ladder) -> shift+, (up: the tutorial ends) -> the final screen
# -> space until the game quits by itself.
#
# Checks that each step shows what the game draws for the same commands without a window
# (VuskoReplay's frames; the tutorial's rooms have nothing random in them), that the final
# screen shows, that the game ends by itself, and that high.score then holds a positive score
# and the name "Bob" (the tutorial asks for no name).
#
#   tutorial.sh GAME_BINARY VUSKO_REPLAY [ARTEFACTS]
set -u
source "$(dirname "$0")/lib.sh"

e2eBegin tutorial "${1:?usage: tutorial.sh GAME_BINARY VUSKO_REPLAY [ARTEFACTS]}" \
    "${3:-${VUSKO_ARTEFACTS:-build/artefacts}}"
useReplay "${2:?usage: tutorial.sh GAME_BINARY VUSKO_REPLAY [ARTEFACTS]}"

walk=("Move Down and Left" "Move Down and Left" "Move Down and Left" "Move Down" "Move Down" "Move Down")
replayFrame "$work/expected-room-one.png" Thing
replayFrame "$work/expected-on-ladder.png" Thing "${walk[@]}"
replayFrame "$work/expected-room-two.png" Thing "${walk[@]}" "Go Downstairs"
replayFrame "$work/expected-end.png" Thing "${walk[@]}" "Go Downstairs" "Go Upstairs"
grep -q 'Mode: game over' "$work/expected-end.txt" || fail "without a window, the same commands do not end the tutorial"

# The window draws the keys of the moves around the wanderer and the key for Look on the first
# sign; the replay has no keys to draw, so those cells are left out of the comparisons.
startGame
shoot tutorial-1-title.png

press t
shootMatching tutorial-2-room-one.png "$work/expected-room-one.png" \
    "t on the title did not show the tutorial's first room with the wanderer at (12, 8)" $(cellsAround 12 8) 10,8

for key in b b b j j j; do
    press "$key"
    settle 0.2
done
shootMatching tutorial-3-on-ladder.png "$work/expected-on-ladder.png" \
    "after b b b j j j the wanderer is not on the down ladder at (9, 14)" $(cellsAround 9 14) 10,8

press shift+period
shootMatching tutorial-4-room-two.png "$work/expected-room-two.png" \
    "shift+. on the down ladder did not lead to the second room with the wanderer on its up ladder at (12, 8)" \
    $(cellsAround 12 8) 10,8

press shift+comma
shootChanged tutorial-5-final.png tutorial-4-room-two.png "shift+, on the up ladder did not end the tutorial"
settle
shoot tutorial-5-final.png
showsFinalScreen "$artefacts/tutorial-5-final.png" || fail "going up in room two did not show the final screen"

# Space shows each message still waiting, then quits.
presses=0
while gameIsRunning && [ $presses -lt 40 ]; do
    press space
    presses=$((presses + 1))
    settle 0.5
done
waitForExit 10 "$presses presses of space on the final screen"
note "the game quit after $presses presses of space"

checkHighScore "Bob"
echo "PASS: tutorial played to its end; high.score holds $score for Bob; screenshots tutorial-*.png in $artefacts"
