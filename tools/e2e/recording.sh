#!/bin/bash
# A game played in the real window is kept: its record and its recording are in the user folder,
# and the recording plays the same game again, headless and in a window of its own.
#
#   1. A game with a name, moves, the rucksack paged and closed, a look, then alt+q; the
#      tutorial to its end; a game on level 45 rested until its wanderer dies.
#   2. After each, the records folder holds its ".recording" and its ".txt", which says how the
#      game ended.
#   3. VuskoReplay --recording plays each headless to the recorded end, and the window's picture
#      taken before the last keys is, pixel for pixel, one of the frames the replay painted.
#   4. VuskoReplay --recording --watch shows the first in a window to its end; q closes it.
#
#   recording.sh GAME_BINARY REPLAY_BINARY [ARTEFACTS]
set -u
source "$(dirname "$0")/lib.sh"

e2eBegin recording "${1:?usage: recording.sh GAME_BINARY REPLAY_BINARY [ARTEFACTS]}" "${3:-${VUSKO_ARTEFACTS:-build/artefacts}}"
useReplay "${2:?usage: recording.sh GAME_BINARY REPLAY_BINARY [ARTEFACTS]}"

startGame
press space
settle
typeText "Rita"
press Return
settle
press space
settle

for key in h j period comma l k i space Escape semicolon y n; do
    press "$key"
    settle 0.3
done

settle 1
shoot recording-1-window.png
press alt+q
waitForExit 10 "alt+q in the game"

records="$HOME/.config/.Vusko/records"

# checkKept NUMBER NAME ENDING SHOT: the NUMBER-th game's record names NAME and ENDING (a pattern
# for grep), and its recording replays headless to the recorded end, one of its frames being
# exactly the window's picture SHOT.
checkKept()
{
    local number=$1 name=$2 ending=$3 shot=$4
    local recordings=("$records"/*.recording)
    [ ${#recordings[@]} -eq "$number" ] || fail "$number recordings expected in $records: $(ls "$records" 2>&1)"
    recording=${recordings[$((number - 1))]}
    local record="${recording%.recording}.txt"
    [ -s "$record" ] || fail "no record beside $recording"
    grep -q "^$name the wanderer$" "$record" || fail "the record does not name $name: $(head -5 "$record")"
    grep -q "^$ending$" "$record" || fail "the record does not say \"$ending\": $(head -5 "$record")"
    cp "$recording" "$record" "$artefacts/"

    rm -rf "$work/frames"
    mkdir -p "$work/frames"
    "$replay" --recording "$recording" --frames "$work/frames" > "$work/replay.out" 2> "$work/replay.err" \
        || fail "the headless replay of game $number did not end as recorded: $(cat "$work/replay.err")"
    grep -q "^The replay ends as the recorded game did\.$" "$work/replay.out" || fail "no verdict from the replay: $(cat "$work/replay.out")"

    # The picture was taken before the last keys (the spaces that page through the last messages
    # and quit), so it is one of the frames the replay painted, most likely a late one.
    local matched="" frame wanted
    wanted=$(pixelsOf "$artefacts/$shot")
    for frame in $(ls "$work/frames" | sort -r); do
        [ "$(pixelsOf "$work/frames/$frame")" = "$wanted" ] && { matched=$frame; break; }
    done
    [ -n "$matched" ] || { cp "$work/frames/$(ls "$work/frames" | sort | tail -n 1)" "$artefacts/replayed-$shot"; fail "no frame of the replay is the window's $shot"; }
    note "game $number: the headless replay's $matched is the window's last picture"
}

checkKept 1 Rita "Quit on level 1\." recording-1-window.png
firstRecording=$recording

# The tutorial to its end.
startGame
press t
settle
for key in b b b j j j shift+period shift+comma; do
    press "$key"
    settle 0.3
done
settle 1
shoot recording-2-tutorial.png
presses=0
while gameIsRunning && [ $presses -lt 40 ]; do press space; settle 0.3; presses=$((presses + 1)); done
waitForExit 10 "space on the tutorial's last page"
checkKept 2 Bob "Finished the tutorial\." recording-2-tutorial.png

# A death deep down: rest until the record of the game's end is written. On a few levels no
# creature ever finds a wanderer who stays put (about one seed in forty within 300 rests), so a
# game whose wanderer still lives after 600 rests is quit, its two files are removed, and a new
# game on level 45 begins.
died=""
for attempt in 1 2 3; do
    startGame
    press space
    settle
    typeText "Depth 45 Mort"
    press Return
    settle
    press space
    settle
    for _ in $(seq 1 60); do
        [ "$(ls "$records"/*.txt | wc -l)" -ge 3 ] && { died=yes; break; }
        gameIsRunning || fail "the game ended before its wanderer died"
        xdotool key --delay 60 period period period period period period period period period period
    done
    [ -z "$died" ] && { settle 1; [ "$(ls "$records"/*.txt | wc -l)" -ge 3 ] && died=yes; }
    [ -n "$died" ] && break
    note "attempt $attempt: 600 rests on level 45 and the wanderer lives; another game"
    press alt+q
    waitForExit 10 "alt+q in a game whose wanderer lived"
    kept=("$records"/*.recording)
    for extra in "${kept[@]:2}"; do rm -f "$extra" "${extra%.recording}.txt"; done
done
[ -n "$died" ] || fail "three games of 600 rests on level 45, and each wanderer lived"
settle 1.5
shoot recording-3-death.png
presses=0
while gameIsRunning && [ $presses -lt 40 ]; do press space; settle 0.3; presses=$((presses + 1)); done
waitForExit 10 "space on the game over page"
checkKept 3 "Depth 45 Mort" "Killed by an\? .* on level 45\." recording-3-death.png
recording=$firstRecording

# In a window: the replay's own window plays to the end, shows the last frame, and q closes it.
"$replay" --recording "$recording" --watch --speed 40 > "$work/watch.out" 2> "$work/watch.err" &
watchPid=$!
watchWindow=""
for _ in $(seq 1 150); do
    kill -0 "$watchPid" 2>/dev/null || fail "the watching replay ended before its window showed: $(cat "$work/watch.err")"
    watchWindow=$(xdotool search --onlyvisible --name '^Vusko replay' 2>/dev/null | head -n 1)
    [ -n "$watchWindow" ] && break
    sleep 0.2
done
[ -n "$watchWindow" ] || fail "no window of the watching replay"

ended=""
for _ in $(seq 1 300); do
    xdotool getwindowname "$watchWindow" 2>/dev/null | grep -q "The end" && { ended=yes; break; }
    sleep 0.1
done
[ -n "$ended" ] || fail "the watching replay did not reach the end: $(xdotool getwindowname "$watchWindow")"

xdotool windowfocus --sync "$watchWindow"
xdotool key --delay 120 q
for _ in $(seq 1 100); do kill -0 "$watchPid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$watchPid" 2>/dev/null && fail "q did not close the watching replay"
wait "$watchPid" || fail "the watched replay did not end as recorded: $(cat "$work/watch.err")"
grep -q "^The replay ends as the recorded game did\.$" "$work/watch.out" || fail "no verdict from the watched replay"

# q before the end: the replay stops where it is, without playing the rest or printing the
# summary. Right plays one command and pauses.
"$replay" --recording "$recording" --watch --speed 0.25 > "$work/watch-q.out" 2> "$work/watch-q.err" &
watchPid=$!
watchWindow=""
for _ in $(seq 1 150); do
    kill -0 "$watchPid" 2>/dev/null || fail "the second watching replay ended before its window showed: $(cat "$work/watch-q.err")"
    watchWindow=$(xdotool search --onlyvisible --name '^Vusko replay' 2>/dev/null | head -n 1)
    [ -n "$watchWindow" ] && break
    sleep 0.2
done
[ -n "$watchWindow" ] || fail "no window of the second watching replay"
xdotool windowfocus --sync "$watchWindow"
xdotool key --delay 200 Right Right
paused=""
for _ in $(seq 1 50); do
    xdotool getwindowname "$watchWindow" 2>/dev/null | grep -q "^Vusko replay - Command [0-9]* of [0-9]* .*Paused" && { paused=yes; break; }
    sleep 0.1
done
[ -n "$paused" ] || fail "Right does not pause the watching replay on a command: $(xdotool getwindowname "$watchWindow")"
xdotool key --delay 120 q
for _ in $(seq 1 100); do kill -0 "$watchPid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$watchPid" 2>/dev/null && fail "q did not stop the watching replay"
wait "$watchPid" || fail "the replay stopped by q failed: $(cat "$work/watch-q.err")"
grep -q "^Stopped at command [0-9]* of [0-9]*\.$" "$work/watch-q.out" || fail "the replay stopped by q does not say where: $(cat "$work/watch-q.out")"
grep -q "Mode:\|^The replay ends" "$work/watch-q.out" && fail "the replay stopped by q printed the summary: $(cat "$work/watch-q.out")"
note "q stops a watching replay before its end without the summary"

echo "PASS: the game's record and recording were kept, and the recording replays to the same end headless and in a window; files in $artefacts"
