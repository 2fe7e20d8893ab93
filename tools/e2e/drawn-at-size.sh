#!/bin/bash
# The game full screen on a 3840 x 2160 screen (the game 2880 x 2160 at its left, 3.6 times its
# own size, the side panel beside it), drawn at the screen's size:
#
#   1. F11 fills the screen; a game is begun and a few steps are played; screenshots are taken.
#   2. alt+q; the game's recording is played headless (VuskoReplay --recording) and its last
#      frame drawn as that window shows it (--window-png) and as the 1x frame enlarged as a
#      whole (--enlarged-png).
#   3. The map in the window is, pixel for pixel, the enlarged 1x map; the status panel's first
#      two lines (name, health, turn, level) are, pixel for pixel, those texts set by the font
#      engine at that size, and not the 1x texts enlarged.
#
#   drawn-at-size.sh GAME_BINARY REPLAY_BINARY [ARTEFACTS]
set -u
screenSize=3840x2160
source "$(dirname "$0")/lib.sh"

e2eBegin drawn-at-size "${1:?usage: drawn-at-size.sh GAME_BINARY REPLAY_BINARY [ARTEFACTS]}" \
    "${3:-${VUSKO_ARTEFACTS:-build/artefacts}}"
useReplay "${2:?usage: drawn-at-size.sh GAME_BINARY REPLAY_BINARY [ARTEFACTS]}"

# --- 1. Full screen, a few steps ---------------------------------------------------------------
startGame
press F11

for _ in $(seq 1 25); do
    learnWindow
    [ "$windowWidth $windowHeight" = "3840 2160" ] && break
    sleep 0.2
done
[ "$windowWidth $windowHeight" = "3840 2160" ] || fail "F11 did not fill the screen: ${windowWidth}x$windowHeight"

press space
typeText "Bob"
press Return
press space

for key in j l k h period; do
    press "$key"
    settle 0.2
done

# The wanderer blinks now and then; of a few screenshots one should show it as the last frame
# does (its cell alone may differ: see oneCellAtMost).
settle 1.5
shots=()

for i in 1 2 3 4 5 6; do
    shoot "at-size-$i.png"
    shots+=("at-size-$i.png")
    settle 0.3
done

press alt+q
waitForExit 10 "alt+q"

# --- 2. The same game, headless ----------------------------------------------------------------
recordings=("$HOME/.config/.Vusko/records"/*.recording)
[ -s "${recordings[0]}" ] || fail "the game left no recording"
replayHome=$(mktemp -d "$work/replay-home.XXXXXX") || fail "no temporary HOME for VuskoReplay"
"$replay" --home "$replayHome" --recording "${recordings[0]}" --window 3840x2160 \
    --window-png "$artefacts/at-size-expected.png" --enlarged-png "$artefacts/at-size-enlarged.png" \
    > "$work/replay.out" 2> "$work/replay.err" \
    || fail "the headless replay did not end as recorded: $(cat "$work/replay.err")"

# --- 3. Compared -------------------------------------------------------------------------------
# The game's area starts at x = 480 in the replay's window, which has no side panel, and at
# x = 0 in the game's, with the side panel beside it (same size). The map's rows short of its last (game row 511 at 3.6x
# may blend with the status panel's first row). The status panel's name, health, turn and level
# lines: game rows 516 to 560, inside its outline and above the message line.
mapCrop="2880x1838+480+0"
textCrop="2850x160+492+1858"

cropOf "$artefacts/at-size-enlarged.png" 480 0 2880 1838 "$work/map-expected.png"
cropOf "$artefacts/at-size-expected.png" 492 1858 2850 160 "$work/text-expected.png"
cropOf "$artefacts/at-size-enlarged.png" 492 1858 2850 160 "$work/text-enlarged.png"

# oneCellAtMost A B: true when the pixels where two pictures differ fit in one cell (116 x 116 at
# 3.6x): the wanderer's, whose eyes may be shut in the last frame and open in the screenshot.
oneCellAtMost()
{
    local box
    compare "$1" "$2" -compose src -highlight-color white -lowlight-color black "$work/where.png" 2>/dev/null
    read -r -a box <<< "$(convert "$work/where.png" -trim -format "%w %h" info:)"
    [ ${#box[@]} -eq 2 ] && [ "${box[0]}" -le 116 ] && [ "${box[1]}" -le 116 ]
}

matched=""
for shot in "${shots[@]}"; do
    cropOf "$artefacts/$shot" 0 0 2880 1838 "$work/map-shot.png"
    countDiffering "$work/map-shot.png" "$work/map-expected.png"
    mapDiffering=$differing
    cropOf "$artefacts/$shot" 12 1858 2850 160 "$work/text-shot.png"
    # The window's picture has no alpha, and the framework blends letters' edges onto it with
    # its own rounding: a channel may differ by one step of 255 here and there.
    countDiffering "$work/text-shot.png" "$work/text-expected.png" 1
    textDiffering=$differing
    note "$shot: the map differs from the enlarged 1x map in $mapDiffering pixels ($mapCrop), the status texts from those set at size in $textDiffering ($textCrop)"

    if [ "$mapDiffering" -gt 0 ] && oneCellAtMost "$work/map-shot.png" "$work/map-expected.png"; then
        note "$shot: those pixels all lie in one cell, the wanderer's (it blinks)"
        mapDiffering=0
    fi

    if [ "$mapDiffering" -eq 0 ] && [ "$textDiffering" -eq 0 ]; then
        matched=$shot
        break
    fi
done

[ -n "$matched" ] || fail "no screenshot shows the enlarged 1x map and the status texts set at 3840 x 2160 (see at-size-*.png, at-size-expected.png and at-size-enlarged.png)"

# Set at size, not enlarged: the 1x texts enlarged differ from them in many pixels.
countDiffering "$work/text-shot.png" "$work/text-enlarged.png"
[ "$differing" -gt 2000 ] || fail "the status texts look like the 1x texts enlarged (only $differing pixels differ)"
note "the 1x texts enlarged would differ in $differing pixels"

echo "PASS: at 3840 x 2160 full screen the map is the 1x map enlarged and the status texts are set at size ($matched)"
