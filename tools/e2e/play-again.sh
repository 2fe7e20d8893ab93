#!/bin/bash
# Play again in the same window: a wanderer dies deep down, ctrl+n on the game-over page brings
# the title back in the same window, space and a name start a second game; F2 there opens the
# hall of past games over the game (s sorts it, Return shows a record, Escape goes back, the
# game's keys do nothing in it) and Escape closes it onto the game as it was; both games are
# kept, each with its last picture beside its record and replaying headless to its recorded end.
#
#   play-again.sh GAME_BINARY REPLAY_BINARY [ARTEFACTS]
set -u
source "$(dirname "$0")/lib.sh"

e2eBegin play-again "${1:?usage: play-again.sh GAME_BINARY REPLAY_BINARY [ARTEFACTS]}" "${3:-${VUSKO_ARTEFACTS:-build/artefacts}}"
useReplay "${2:?usage: play-again.sh GAME_BINARY REPLAY_BINARY [ARTEFACTS]}"

records="$HOME/.config/.Vusko/records"
startGame
shoot play-again-0-title.png
firstWindow=$window

# A death deep down: rest until the game's record is written. On a few levels no creature ever
# finds a wanderer who stays put, so a wanderer still alive after 600 rests ends its game with
# alt+q (which ends the program too), its files go, and the program starts again.
died=""
for attempt in 1 2 3; do
    press space
    settle
    typeText "Depth 45 Mort"
    press Return
    settle
    press space
    settle
    for _ in $(seq 1 60); do
        [ "$(ls "$records"/*.txt 2>/dev/null | wc -l)" -ge 1 ] && { died=yes; break; }
        gameIsRunning || fail "the game ended before its wanderer died"
        xdotool key --delay 60 period period period period period period period period period period
    done
    [ -z "$died" ] && { settle 1; [ "$(ls "$records"/*.txt 2>/dev/null | wc -l)" -ge 1 ] && died=yes; }
    [ -n "$died" ] && break
    note "attempt $attempt: 600 rests on level 45 and the wanderer lives; another start"
    press alt+q
    waitForExit 10 "alt+q in a game whose wanderer lived"
    rm -f "$records"/*
    startGame
    firstWindow=$window
done
[ -n "$died" ] || fail "three games of 600 rests on level 45, and each wanderer lived"
settle 1.5
shoot play-again-1-game-over.png
showsFinalScreen "$artefacts/play-again-1-game-over.png" || fail "no game-over page after the death"

# ctrl+n: the title again, in the same window of the same program.
press ctrl+n
settle 1.5
gameIsRunning || fail "the program ended on ctrl+n"
[ "$(xdotool search --onlyvisible --name '^Vusko$' | head -n 1)" = "$firstWindow" ] \
    || fail "ctrl+n did not keep the same window"
shootMatching play-again-2-title.png "$artefacts/play-again-0-title.png" "ctrl+n on the game-over page does not show the title"
note "ctrl+n on the game-over page shows the title in the same window"

# The second game: name entry, the story page, a few moves, the game's own Quit.
press space
settle
typeText "Nell"
press Return
settle
press space
settle
for key in h j l k period; do
    press "$key"
    settle 0.3
done
settle 1
shoot play-again-3-second-game.png

# The hall over the game: beige where the map was.
press F2
settle 1
shoot play-again-4-hall.png
hallColour=$(meanColourOf "$artefacts/play-again-4-hall.png" 0 100 800 400)
colourNear "$hallColour" "225 222 210" 25 || fail "F2 does not show the hall over the map (mean colour $hallColour)"
press s
shootChanged play-again-5-hall-by-score.png play-again-4-hall.png "s does not sort the hall"
press Return
shootChanged play-again-6-record.png play-again-5-hall-by-score.png "Return does not show a record"
press j j period
press Escape
settle 0.5

# w watches Mort's game (the second in the list by date) over the window: Down jumps to the
# next level and then on to the end, which shows the replay tool's last frame of it.
press s
press Down
settle 0.5
shoot play-again-7-hall-mort.png
press w
shootChanged play-again-8-watch.png play-again-7-hall-mort.png "w does not watch the chosen game"
replayFrame "$work/mort-end.png" --recording "$(ls "$records"/*.recording | head -n 1)"
# Where the watch shows the game in an 800 x 600 window: the largest 4:3 above its strip.
strip=$(( 600 / 24 > 20 ? 600 / 24 : 20 ))
unit=$(( 800 / 4 < (600 - strip) / 3 ? 800 / 4 : (600 - strip) / 3 ))
watchedArea="$((4 * unit))x$((3 * unit))+$(( (800 - 4 * unit) / 2 ))+$(( (600 - strip - 3 * unit) / 2 ))"
convert "$work/mort-end.png" -resize "${watchedArea%%+*}!" "$work/mort-end-shown.png"
atEnd=""
for _ in $(seq 1 6); do
    press Down
    settle 1
    shoot play-again-9-watched-end.png
    convert "$artefacts/play-again-9-watched-end.png" -crop "$watchedArea" +repage "$work/watched-end.png"
    countDiffering "$work/watched-end.png" "$work/mort-end-shown.png" 12
    [ "$differing" -lt 4000 ] && { atEnd=yes; break; }
done
[ -n "$atEnd" ] || fail "Down does not play Mort's game to its end in the watch ($differing pixels differ from its last frame)"
note "w in the hall watches Mort's game to its end"
press Escape
shootMatching play-again-10-hall-again.png "$artefacts/play-again-7-hall-mort.png" "Escape does not leave the watch for the hall"
press Escape
shootMatching play-again-11-back.png "$artefacts/play-again-3-second-game.png" \
    "closing the hall does not show the game as it was (did a key reach it?)"
note "F2 shows the hall over the game, and Escape leaves the game as it was"
press alt+q
waitForExit 10 "alt+q in the second game"

recordings=("$records"/*.recording)
[ ${#recordings[@]} -eq 2 ] || fail "two recordings expected in $records: $(ls "$records" 2>&1)"
grep -q "^Depth 45 Mort the wanderer$" "${recordings[0]%.recording}.txt" || fail "the first record is not Mort's"
grep -q "^Killed by an\? .* on level 45\.$" "${recordings[0]%.recording}.txt" || fail "the first record does not say how Mort died"
grep -q "^Nell the wanderer$" "${recordings[1]%.recording}.txt" || fail "the second record is not Nell's"
grep -q "^Quit on level 1\.$" "${recordings[1]%.recording}.txt" || fail "the second record does not say Nell quit"

# Beside each record, the last picture the window showed of the game: Mort's game-over page.
for recording in "${recordings[@]}"; do
    [ "$(identify -format '%wx%h' "${recording%.recording}.png" 2>/dev/null)" = "800x600" ] \
        || fail "no 800 x 600 picture beside $(basename "$recording")"
done
showsFinalScreen "${recordings[0]%.recording}.png" || fail "the first game's last picture is not its game-over page"

for recording in "${recordings[@]}"; do
    cp "$recording" "${recording%.recording}.txt" "$artefacts/"
    "$replay" --recording "$recording" > "$work/replay.out" 2> "$work/replay.err" \
        || fail "$(basename "$recording") does not replay to its end: $(cat "$work/replay.err")"
    grep -q "^The replay ends as the recorded game did\.$" "$work/replay.out" || fail "no verdict from the replay of $(basename "$recording")"
done

echo "PASS: ctrl+n after a death starts a new game in the same window, and both games replay to their ends; files in $artefacts"
