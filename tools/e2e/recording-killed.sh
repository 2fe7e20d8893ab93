#!/bin/bash
# A game killed with SIGKILL in the middle leaves a recording that plays up to its last command,
# and the replay says that the game stopped there.
#
#   recording-killed.sh GAME_BINARY REPLAY_BINARY [ARTEFACTS]
set -u
source "$(dirname "$0")/lib.sh"

e2eBegin recording-killed "${1:?usage: recording-killed.sh GAME_BINARY REPLAY_BINARY [ARTEFACTS]}" "${3:-${VUSKO_ARTEFACTS:-build/artefacts}}"
useReplay "${2:?usage: recording-killed.sh GAME_BINARY REPLAY_BINARY [ARTEFACTS]}"

startGame
press space
settle
typeText "Kim"
press Return
settle
press space
settle

keys=(h j period l k period j)
for key in "${keys[@]}"; do
    press "$key"
    settle 0.3
done

settle 1
kill -9 "$gamePid"
wait "$gamePid" 2>/dev/null
gamePid=""

recording=$(ls "$HOME/.config/.Vusko/records/"*.recording 2>/dev/null | head -n 1)
[ -s "$recording" ] || fail "the killed game left no recording"
cp "$recording" "$artefacts/recording-killed.recording"
grep -q "^end " "$recording" && fail "a killed game's recording has an end"

# Space on the title, Return's name entry is inside it, space on the story page, then the keys.
commands=$(grep -c "^command " "$recording")
[ "$commands" -eq $((2 + ${#keys[@]})) ] || fail "the recording holds $commands commands, not $((2 + ${#keys[@]}))"

"$replay" --recording "$recording" > "$work/replay.out" 2> "$work/replay.err"
status=$?
[ $status -eq 3 ] || fail "the replay of a killed game exited with $status, not 3"
grep -q "the recording stops without its end: the game crashed or was killed after command $commands, and was replayed up to there" "$work/replay.err" \
    || fail "the replay does not say where the game stopped: $(cat "$work/replay.err")"
replayed=$(grep -c ' ->' "$work/replay.out")
[ "$replayed" -eq "$commands" ] || fail "the replay printed $replayed commands, not $commands"

echo "PASS: the killed game's recording replays its $commands commands and says it stopped there"
