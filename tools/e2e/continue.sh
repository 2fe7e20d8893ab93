#!/bin/bash
# A game left in play waits for the next start, which opens straight into it.
#
# Checks, in this order:
#   1. a few commands, ctrl+q (the application's Quit): the next start shows, without a key, the
#      same map and status rows (name, health, turn, level) as before closing, and the keys go on
#      playing;
#   2. kill -9 in the middle of the game: the same again;
#   3. alt+q (the game's Quit, which ends the game): the next start shows the title, and the
#      game's recording plays again with VuskoReplay to the end that the game wrote.
#
#   continue.sh GAME_BINARY VUSKO_REPLAY [ARTEFACTS]
set -u
source "$(dirname "$0")/lib.sh"

e2eBegin continue "${1:?usage: continue.sh GAME_BINARY VUSKO_REPLAY [ARTEFACTS]}" "${3:-${VUSKO_ARTEFACTS:-build/artefacts}}"
useReplay "${2:?usage: continue.sh GAME_BINARY VUSKO_REPLAY [ARTEFACTS]}"

# Every start draws a new seed, and now and then the wanderer meets a creature that kills it
# within these few moves: a game that has ended rightly waits for nothing. The test then plays
# a new game from the start, at most three in all.
playAgainIfTheWandererDied()
{
    ls "$HOME/.config/.Vusko/games/"*.waiting > /dev/null 2>&1 && return 0
    local tries=${VUSKO_CONTINUE_TRIES:-1}
    [ "$tries" -lt 3 ] || fail "no game waits in play ($tries games running: did the wanderer die each time?)"
    note "no game waits in play: the wanderer died; a new game from the start"
    e2eCleanUp
    trap - EXIT
    VUSKO_CONTINUE_TRIES=$((tries + 1)) exec bash "$0" "$@"
}

startGame
shoot continue-0-title.png
press space
typeText "Wendy"
press Return
settle
press space
settle

for key in h j l k period; do
    press "$key"
    settle 0.3
done

settle 1
playAgainIfTheWandererDied "$@"
shoot continue-1-before-closing.png
turnBefore="$work/turn-before.png"
cropOf "$artefacts/continue-1-before-closing.png" 150 535 120 25 "$turnBefore"

# 1. The application's Quit: the game waits.
press ctrl+q
waitForExit 10 "ctrl+q"
ls "$HOME/.config/.Vusko/games/"*.waiting > /dev/null 2>&1 || fail "no game waits after ctrl+q"

startGame
shootMatching continue-2-continued.png "$artefacts/continue-1-before-closing.png" \
    "the next start does not show the game as it was left"
note "the next start shows the game as it was left"

# The keys go on playing: the turn number changes.
press period
settle 0.3
press period
shootChanged continue-3-played-on.png continue-2-continued.png "the continued game does not take keys"
cropOf "$artefacts/continue-3-played-on.png" 150 535 120 25 "$work/turn-after.png"
countDiffering "$turnBefore" "$work/turn-after.png"
[ "$differing" -gt 0 ] || fail "the turn did not change after resting in the continued game"

# 2. Killed in the middle of the game.
for key in l h; do
    press "$key"
    settle 0.3
done

settle 1
playAgainIfTheWandererDied "$@"
shoot continue-4-before-kill.png
kill -9 "$gamePid"
wait "$gamePid" 2>/dev/null
gamePid=""

startGame
shootMatching continue-5-after-kill.png "$artefacts/continue-4-before-kill.png" \
    "the start after kill -9 does not show the game as it was"
note "the start after kill -9 shows the game as it was"
press j
shootChanged continue-6-played-on.png continue-5-after-kill.png "the game continued after kill -9 does not take keys"

# 3. The game's own Quit ends it; the next start shows the title.
press alt+q
waitForExit 10 "alt+q"
ls "$HOME/.config/.Vusko/games/"*.waiting > /dev/null 2>&1 && fail "a game still waits after alt+q"

startGame
shootMatching continue-7-title.png "$artefacts/continue-0-title.png" "the start after alt+q does not show the title"
press ctrl+q
waitForExit 10 "ctrl+q on the title"

# The recording, in three runs, plays again as one game to the end it wrote.
recording=$(ls "$HOME/.config/.Vusko/records/"*.recording | head -n 1)
cp "$recording" "$artefacts/continue.recording"
grep -c "^check " "$recording" > /dev/null || fail "the recording holds no check lines"
"$replay" --recording "$recording" > "$work/replay.out" 2> "$work/replay.err" \
    || fail "the continued game's recording does not replay: $(cat "$work/replay.err")"

echo "PASS: a game closed with ctrl+q or killed continues at the next start; alt+q ends it"
