#!/bin/bash
# A name with letters outside ASCII, typed at name entry with real key presses, is shown on the
# status line and kept unchanged in high.score.
#
# high.score is written only when the final screen shows, and a game that is quit (alt+q) never
# shows it; the tutorial does, but it asks for no name. So the wanderer has to die: the name
# carries "Depth 45", which starts the game on level 45, where the creatures are strong, and
# the wanderer walks to and fro (five steps each way, in all eight directions, over and over)
# until they have killed it. Played through the replay tool with 151 seeds, that pattern killed
# the wanderer every time, within 315 turns at most (resting alone did not: with one of those
# seeds the wanderer was still alive after 10000 rests). The test allows 4000 steps. The name is
# then "Zoë Łukasz Depth 45": still a name with non-ASCII letters, stored and shown as typed.
#
# Checks:
#   - after name entry, the status line's first row (the name and title) looks exactly like the
#     one the game draws for the same name without a window (VuskoReplay --name), and unlike the
#     one it draws for the name spelt in ASCII letters ("Zoe Lukasz Depth 45");
#   - the final screen shows after the wanderer died, and space then ends the game by itself;
#   - high.score then holds a positive score, the name's UTF-8 bytes and a zero byte.
#
#   unicode-name.sh GAME_BINARY VUSKO_REPLAY [ARTEFACTS]
set -u
source "$(dirname "$0")/lib.sh"

e2eBegin unicode-name "${1:?usage: unicode-name.sh GAME_BINARY VUSKO_REPLAY [ARTEFACTS]}" \
    "${3:-${VUSKO_ARTEFACTS:-build/artefacts}}"
useReplay "${2:?usage: unicode-name.sh GAME_BINARY VUSKO_REPLAY [ARTEFACTS]}"

playerName="Zoë Łukasz Depth 45"
asciiName="Zoe Lukasz Depth 45"
maxSteps=4000

# The status panel's first row: the name in bold, then the title.
nameRow()
{
    cropOf "$1" 0 514 800 28 "$2"
}

replayFrame "$work/expected-start.png" --name "$playerName" "Show Next Message" "Show Next Message"
replayFrame "$work/ascii-start.png" --name "$asciiName" "Show Next Message" "Show Next Message"
grep -q "^$playerName the wanderer\$" "$work/expected-start.txt" \
    || fail "VuskoReplay does not end as \"$playerName the wanderer\": $(cat "$work/expected-start.txt")"
nameRow "$work/expected-start.png" "$work/expected-row.png"
nameRow "$work/ascii-start.png" "$work/ascii-row.png"
countDiffering "$work/expected-row.png" "$work/ascii-row.png"
[ "$differing" -gt 0 ] || fail "the status line looks the same for \"$playerName\" and \"$asciiName\""

startGame
shoot unicode-1-title.png
press space
typeText "$playerName"
shootChanged unicode-2-name.png unicode-1-title.png "space on the title did not bring up name entry"
# The typed letters are painted a moment after the last key.
settle
shoot unicode-2-name.png
press Return
shootChanged unicode-3-story.png unicode-2-name.png "Return did not close name entry"
press space

shown=""
for _ in $(seq 1 25); do
    settle 0.4
    shoot unicode-4-play.png
    nameRow "$artefacts/unicode-4-play.png" "$work/shown-row.png"
    countDiffering "$work/shown-row.png" "$work/expected-row.png"
    if [ "$differing" -eq 0 ]; then
        shown=yes
        break
    fi
done

if [ -z "$shown" ]; then
    cp "$work/expected-row.png" "$artefacts/unicode-expected-row.png"
    cp "$work/shown-row.png" "$artefacts/unicode-shown-row.png"
    fail "the status line does not show \"$playerName\" as the game draws it ($differing pixels differ; see unicode-shown-row.png and unicode-expected-row.png)"
fi
note "the status line shows \"$playerName\""

# Walk until the creatures of level 45 have killed the wanderer: h j l k b u n y, five steps each.
# Keys that come after the final screen shows do nothing there, so a round may overshoot.
round=()
for key in h j l k b u n y; do
    round+=("$key" "$key" "$key" "$key" "$key")
done

steps=0
final=""
while [ $steps -lt $maxSteps ]; do
    gameIsRunning || fail "the game ended while the wanderer walked ($steps steps)"
    xdotool key --delay 15 "${round[@]}" || fail "xdotool could not press the keys of the moves"
    steps=$((steps + ${#round[@]}))
    settle 0.3
    shoot unicode-5-final.png

    if showsFinalScreen "$artefacts/unicode-5-final.png"; then
        final=yes
        break
    fi
done

[ -n "$final" ] || fail "the wanderer was still alive after $steps steps on level 45 (see unicode-5-final.png)"
settle
shoot unicode-5-final.png
note "the final screen showed after at most $steps steps"

presses=0
while gameIsRunning && [ $presses -lt 40 ]; do
    press space
    presses=$((presses + 1))
    settle 0.5
done
waitForExit 10 "$presses presses of space on the final screen"

checkHighScore "$playerName"
echo "PASS: \"$playerName\" shown on the status line and kept in high.score with $score; screenshots unicode-*.png in $artefacts"
