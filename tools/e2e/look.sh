#!/bin/bash
# The look of the key setup (k on the title): the game's beige (ARGB FFEEECE1) behind the
# framework's key-mapping editor, on its own buttons and on the menus it opens.
#
# Checks on the screenshot look-1-editor.png:
#   - the editor's background (the empty middle of the tree, the strip above it) is the beige;
#   - the faces of "Ok" and "Cancel" are the beige under the game's button gradient: the face
#     runs from the beige made 5 % brighter at its top to the beige made 20 % darker at its
#     bottom, so the middle row (beside the label) divided by the gradient's factor there must
#     give back the beige, and the face must be lighter at the top than at the bottom;
#   - the status panel below the editor is the beige.
# Then the menu of a key button (look-2-menu.png) must be the beige too, and Cancel must leave
# the keys as they were (Keys.mappings holds no change after alt+q).
#
#   look.sh GAME_BINARY [ARTEFACTS]
set -u
source "$(dirname "$0")/lib.sh"

e2eBegin look "${1:?usage: look.sh GAME_BINARY [ARTEFACTS]}" "${2:-${VUSKO_ARTEFACTS:-build/artefacts}}"

beige="238 236 225"
tolerance=4

startGame
shoot look-0-title.png
press k
shootChanged look-1-editor.png look-0-title.png "k on the title did not open the key setup"
# Move the mouse out of the way: a button under it is drawn with a highlight.
xdotool mousemove --sync $((windowX + 400)) $((windowY + 560))
settle
shoot look-1-editor.png
shot="$artefacts/look-1-editor.png"

# beigeShare PICTURE X Y W H: how many pixels of the rectangle are exactly the beige, and of how many.
beigeShare()
{
    convert "$1" -alpha off -crop "${4}x${5}+${2}+${3}" +repage -fill white +opaque "#EEECE1" \
        -fill black -opaque "#EEECE1" -negate -precision 16 -format "%[fx:round(mean*w*h)] %[fx:w*h]" info:
}

# wholeBeige PICTURE X Y W H WHAT [PERCENT]: at least PERCENT % (default 99) of the rectangle
# is the beige.
wholeBeige()
{
    local share percent=${7:-99}
    read -r -a share <<< "$(beigeShare "$@")"
    [ ${#share[@]} -eq 2 ] || fail "could not count the beige pixels of $6"
    [ $((share[0] * 100)) -ge $((share[1] * percent)) ] \
        || fail "$6 is not the game's beige: only ${share[0]} of ${share[1]} pixels are #EEECE1 (mean colour $(meanColourOf "$1" "$2" "$3" "$4" "$5"))"
    note "$6: ${share[0]} of ${share[1]} pixels are the beige"
}

# The tree's empty middle, between the commands' names and their key buttons, and the strip
# above the editor (right of the "(mouse is active)" note).
wholeBeige "$shot" 300 40 260 400 "the key-mapping editor's background"
wholeBeige "$shot" 200 0 500 28 "the key setup's top strip"
wholeBeige "$shot" 300 565 480 30 "the status panel"

# checkButtonFace NAME LEFT TOP WIDTH HEIGHT SAMPLE_X SAMPLE_WIDTH: the face of a button of the
# game's look, sampled in a column of the face that the label leaves free.
checkButtonFace()
{
    local name=$1 left=$2 top=$3 width=$4 height=$5 sampleX=$6 sampleWidth=$7
    local middle=$((height / 2))

    # The middle row, beside the label (the label sits in the middle), averaged over a few
    # pixels.
    local face
    face=$(meanColourOf "$shot" "$sampleX" $((top + middle - 1)) "$sampleWidth" 3)
    [ -n "$face" ] || fail "could not read the colour of the $name button"

    # The gradient runs from y = 1 (factor 1.05) to y = height - 1 (factor 0.8); a row's
    # pixels have their centre half a pixel below the row's top.
    local factor
    factor=$(awk -v y="$middle" -v h="$height" 'BEGIN { t = (y + 0.5 - 1) / (h - 2); printf "%.4f", 1.05 + t * (0.8 - 1.05) }')
    local base
    base=$(awk -v f="$factor" '{ printf "%d %d %d", $1 / f + 0.5, $2 / f + 0.5, $3 / f + 0.5 }' <<< "$face")

    colourNear "$base" "$beige" $tolerance \
        || fail "the $name button's face is rgb($face) in its middle row: divided by the gradient's $factor there that is rgb($base), not the beige rgb($beige) within $tolerance"

    # Lighter at the top of the face than at its bottom.
    local top3 bottom3
    top3=$(meanColourOf "$shot" "$sampleX" $((top + 3)) "$sampleWidth" 1)
    bottom3=$(meanColourOf "$shot" "$sampleX" $((top + height - 4)) "$sampleWidth" 1)
    [ "${top3%% *}" -gt $((${bottom3%% *} + 20)) ] \
        || fail "the $name button's face shows no gradient: rgb($top3) at its top, rgb($bottom3) at its bottom"

    note "the $name button's face: rgb($face) in the middle (the beige rgb($base) under the gradient), rgb($top3) at the top, rgb($bottom3) at the bottom"
}

# The key setup's own buttons: Ok at (740, 487) and Cancel at (685, 487), 50 x 20 each; the
# face starts 3 px in, after the border and the bevel, and the labels leave 4 px (Cancel) and
# 14 px (Ok) of it free.
checkButtonFace Ok 740 487 50 20 744 6
checkButtonFace Cancel 685 487 50 20 688 3

# A key button's menu (the framework's popup menu in the game's colours).
click 718 61
waitForWindow "menu" "a click on the key of \"Move Down\" showed no menu"
settle 0.5
shoot look-2-menu.png screen
menuShot="$artefacts/screen-look-2-menu.png"
eval "$(xdotool getwindowgeometry --shell "$foundWindow" | grep -E '^(WIDTH|HEIGHT)=')"
# The menu's face left of its items' text: a strip along its left edge, which only the line
# between the two items crosses.
wholeBeige "$menuShot" $((foundX + 2)) $((foundY + 3)) 10 $((HEIGHT - 6)) "the key's menu" 90

# Escape closes the menu as a person would; should the menu not have the keyboard, a click on
# the editor's empty middle closes it too.
xdotool key Escape
for _ in $(seq 1 15); do
    [ -z "$(xdotool search --onlyvisible --name '^menu$' 2>/dev/null)" ] && break
    sleep 0.2
done
[ -z "$(xdotool search --onlyvisible --name '^menu$' 2>/dev/null)" ] || click 400 470
waitForWindowGone "menu" "neither Escape nor a click beside it closed the key's menu"

click 710 497
shootChanged look-3-closed.png look-1-editor.png "Cancel did not close the key setup"

focusGame
press alt+q
waitForExit 10 "alt+q"

mappings="$HOME/.config/.Vusko/Keys.mappings"
[ -f "$mappings" ] || fail "the game left no $mappings"
grep -q '<MAPPING\|<UNMAPPING' "$mappings" && fail "looking at the key setup and cancelling changed the keys: $(cat "$mappings")"

echo "PASS: the key setup wears the game's beige; screenshots look-*.png in $artefacts"
