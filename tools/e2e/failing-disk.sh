#!/bin/bash
# A disk that fails under the real game: every write, file sync, rename or folder sync in the
# user folder fails with ENOSPC or EIO while a switch is on (the shim tools/FailingDisk.c, loaded
# with LD_PRELOAD). For each call and error of the table:
#
#   1. A disk that fails for a while: switched on at the title, the tutorial begun and played
#      a little, switched off, played on, switched on again until the record of the tutorial's
#      end has failed, then off. The game goes on throughout, says so once for each file and
#      each time the failures start, saves the record when it can, and the recording replays
#      to the recorded end: nothing in the middle was lost.
#   2. A disk that is still failing when the game closes: the game exits normally, shows the
#      record it could not save on standard error, and every file of the earlier games is
#      whole: the keys, the window's settings, the high score, the old record and recording.
#
#   failing-disk.sh GAME_BINARY REPLAY_BINARY SHIM [ARTEFACTS]
set -u
source "$(dirname "$0")/lib.sh"

usage="usage: failing-disk.sh GAME_BINARY REPLAY_BINARY SHIM [ARTEFACTS]"
e2eBegin failing-disk "${1:?$usage}" "${4:-${VUSKO_ARTEFACTS:-build/artefacts}}"
useReplay "${2:?$usage}"
shim=$(cd "$(dirname "${3:?$usage}")" && pwd)/$(basename "$3")
[ -f "$shim" ] || fail "no shim at $shim"

folder="$HOME/.config/.Vusko"
records="$folder/records"
switch="$work/disk-fails"

# clang-format off
cases=${VUSKO_FAILING_CASES:-write:ENOSPC write:EIO fsync:ENOSPC fsync:EIO rename:ENOSPC rename:EIO folder-fsync:ENOSPC folder-fsync:EIO}
# clang-format on

# The files of earlier games: one played to its end on a sound disk.
startGame
press space
typeText "Earlier"
press Return
press space
press h
press alt+q
waitForExit 10 "alt+q in the first game"
printf '\x40\x42\x0f\x00Keeper\x00' > "$folder/high.score"
for file in Keys.mappings Window.settings; do
    [ -s "$folder/$file" ] || fail "the first game left no $file"
done
rm -rf "$work/earlier"
cp -a "$folder" "$work/earlier"

on() { touch "$switch"; }
off() { rm -f "$switch"; }

startFailing()
{
    local call=$1 errno=$2
    rm -rf "$folder" "$switch" "$switch.log"
    cp -a "$work/earlier" "$folder"
    : > "$work/game.log"
    export LD_PRELOAD="$shim" VUSKO_FAIL_CALL="$call" VUSKO_FAIL_ERRNO="$errno" VUSKO_FAIL_UNDER="$folder" \
        VUSKO_FAIL_SWITCH="$switch"
    startGame
    unset LD_PRELOAD
}

# The one recording this game made, and its record's name.
newRecording()
{
    ls "$records"/*.recording | grep -v -F -f <(ls "$work/earlier/records"/*.recording | xargs -n 1 basename) | head -n 1
}

# failedOn PATTERN: the shim has made a call on a matching path fail since the log was cleared.
failedOn()
{
    [ -f "$switch.log" ] && grep -q -- "$1" "$switch.log"
}

# Each file's trouble is said once each time it starts; at most as often as the disk failed.
checkSaidOnce()
{
    local what=$1 most=$2 count
    count=$(grep -c -F -- "$what" "$work/game.log")
    [ "$count" -le "$most" ] || fail "$case: \"$what\" was said $count times: $(grep -F -- "$what" "$work/game.log" | head -n 5)"
}

for case in $cases; do
    call=${case%%:*}
    errno=${case#*:}

    # 1. Failing for a while, twice.
    startFailing "$call" "$errno"
    on
    press t
    for key in b b b j; do
        press "$key"
        settle 0.3
    done
    gameIsRunning || fail "$case: the game ended while the disk failed"
    case "$call" in
        rename) ;; # nothing is renamed while a recording grows
        *) failedOn records || fail "$case: the recording's $call never failed: $(cat "$switch.log" 2>/dev/null)" ;;
    esac
    cat "$switch.log" >> "$work/all-failures.log" 2>/dev/null
    rm -f "$switch.log"
    off
    for key in j j; do
        press "$key"
        settle 0.3
    done

    on
    case "$call" in
        folder-fsync) recordPattern='records$' ;;
        *) recordPattern='\.txt' ;;
    esac
    for key in j shift+period shift+comma; do
        press "$key"
        settle 0.3
    done
    for _ in $(seq 1 40); do
        failedOn "$recordPattern" && break
        gameIsRunning || fail "$case: the game ended before its record was tried"
        press space
        settle 0.3
    done
    failedOn "$recordPattern" || fail "$case: the record was never tried: $(cat "$switch.log" 2>/dev/null)"
    gameIsRunning || fail "$case: the game ended with the disk failing"
    off

    recording=$(newRecording)
    record="${recording%.recording}.txt"
    for _ in $(seq 1 50); do
        grep -q "^Finished the tutorial\.$" "$record" 2>/dev/null && break
        sleep 0.1
    done
    grep -q "^Finished the tutorial\.$" "$record" 2>/dev/null || fail "$case: the record was not saved once the disk worked"
    presses=0
    while gameIsRunning && [ $presses -lt 40 ]; do
        press space
        settle 0.3
        presses=$((presses + 1))
    done
    waitForExit 10 "the tutorial's last page ($case)"

    checkSaidOnce "cannot save $record" 1
    grep -q -F "saved $record again" "$work/game.log" || fail "$case: the record's saving was not said to work again"
    checkSaidOnce "cannot write $recording" 2
    "$replay" --recording "$recording" > "$work/replay.out" 2> "$work/replay.err" \
        || fail "$case: the recording does not replay to its end: $(cat "$work/replay.err")"
    grep -q "^The replay ends as the recorded game did\.$" "$work/replay.out" || fail "$case: no verdict: $(cat "$work/replay.out")"
    cp "$work/game.log" "$artefacts/failing-disk-$call-$errno-for-a-while.log"
    note "$case: failed twice during the tutorial, said so, saved the record, the recording replays whole"

    # 2. Still failing when the game closes.
    startFailing "$call" "$errno"
    press space
    typeText "Unlucky"
    press Return
    press space
    on
    for key in h j k l; do
        press "$key"
        settle 0.2
    done
    press alt+q
    waitForExit 10 "alt+q with the disk failing ($case)"
    off
    failedOn . || fail "$case: nothing failed while the game closed"
    cat "$switch.log" >> "$work/all-failures.log"

    grep -q "^Vusko: the game's record could not be saved; here it is:$" "$work/game.log" \
        || fail "$case: the unsaved record was not shown"
    grep -q "^Unlucky the wanderer$" "$work/game.log" || fail "$case: the record shown is not this game's"
    for file in high.score records/$(basename "$(ls "$work/earlier/records"/*.recording)"); do
        cmp -s "$work/earlier/$file" "$folder/$file" || fail "$case: $file of an earlier game was changed or lost"
    done
    for file in Keys.mappings Window.settings; do
        # A failing folder sync comes after the rename: the new file is in place, and the same.
        cmp -s "$work/earlier/$file" "$folder/$file" || fail "$case: $file was changed or lost"
    done
    cp "$work/game.log" "$artefacts/failing-disk-$call-$errno-at-the-close.log"
    note "$case: closed normally with the disk failing; the record shown, every earlier file whole"
done

echo "PASS: writes, syncs, renames and folder syncs failing with ENOSPC and EIO: the game goes on, says so once, loses nothing"
