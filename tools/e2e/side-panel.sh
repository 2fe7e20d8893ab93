#!/bin/bash
# The side panel in a real window on a 1920 x 1080 screen:
#
#   1. At 800 x 600 in play there is no room beside the game: no panel. Tab shows it over the
#      map's right 280 pixels (beige), the rest of the game and its status panel as they were; Tab hides it again, the
#      window exactly as before but for the wanderer's blink; Tab shows it once more.
#   2. The window made 1920 x 1080: the game 1440 x 1080 at the left (its status panel beige
#      from x 0), the panel filling the 480 pixels beside it, full height.
#   3. The mouse over the map adds what lies under it to the panel, and the game's picture
#      stays as it was (pointing costs no turn).
#   4. F1 shows the keys over the whole game (beige), the panel beside it as it was; a game key
#      (j) only takes the help away: the wanderer has not moved. Over the open rucksack too, and
#      the rucksack is still open once the help is closed.
#   5. Tab in the wide window hides the panel (the game centred, black both sides, as without
#      it); Tab shows it again.
#   6. F11 from a 1800 x 1000 window: full screen with the panel beside the game; F11 back.
#   7. alt+q: Window.settings keeps both choices, and the next start at 1800 x 1000 shows the
#      panel beside the game.
#   8. In the tutorial at 1920 x 1080, the mouse over the wanderer names it under the mouse: the
#      box has one line more (the creature) than over the bare floor beside it (the floor alone).
#   9. A sign read three times: Page Up scrolls the messages back, Page Down to the newest again.
#
#   side-panel.sh GAME_BINARY [ARTEFACTS]
set -u
screenSize=1920x1080
source "$(dirname "$0")/lib.sh"

e2eBegin side-panel "${1:?usage: side-panel.sh GAME_BINARY [ARTEFACTS]}" "${2:-${VUSKO_ARTEFACTS:-build/artefacts}}"

settings="$HOME/.config/.Vusko/Window.settings"

# expectWindow W H WHAT: the window has that size (for up to 5 s).
expectWindow()
{
    for _ in $(seq 1 25); do
        learnWindow
        [ "$windowWidth $windowHeight" = "$1 $2" ] && return 0
        sleep 0.2
    done
    fail "$3: the window is ${windowWidth}x$windowHeight, not ${1}x$2"
}

# beigeShareAtLeast PICTURE X Y W H PERCENT WHAT
beigeShareAtLeast()
{
    local share
    read -r -a share <<< "$(convert "$1" -alpha off -crop "${4}x${5}+${2}+${3}" +repage -fill white +opaque "#EEECE1" \
        -fill black -opaque "#EEECE1" -negate -precision 16 -format "%[fx:round(mean*w*h)] %[fx:w*h]" info:)"
    [ ${#share[@]} -eq 2 ] || fail "could not count the beige pixels of $7"
    [ $((share[0] * 100)) -ge $((share[1] * $6)) ] \
        || fail "$7: only ${share[0]} of ${share[1]} pixels are the game's beige (mean colour $(meanColourOf "$1" "$2" "$3" "$4" "$5"))"
}

# sameArea A B X Y W H LIMIT WHAT: the two shots differ in at most LIMIT pixels there.
sameArea()
{
    cropOf "$1" "$3" "$4" "$5" "$6" "$work/area-a.png"
    cropOf "$2" "$3" "$4" "$5" "$6" "$work/area-b.png"
    countDiffering "$work/area-a.png" "$work/area-b.png" 5
    [ "$differing" -le "$7" ] || fail "$8 ($differing pixels differ)"
}

# changedArea A B X Y W H LEAST WHAT: the two shots differ in at least LEAST pixels there.
changedArea()
{
    cropOf "$1" "$3" "$4" "$5" "$6" "$work/area-a.png"
    cropOf "$2" "$3" "$4" "$5" "$6" "$work/area-b.png"
    countDiffering "$work/area-a.png" "$work/area-b.png" 5
    [ "$differing" -ge "$7" ] || fail "$8 (only $differing pixels differ)"
}

# The wanderer's blink changes one cell (32 x 32 at 1x) at most.
blink=1200

# --- 1. 800 x 600: over the map, by Tab -------------------------------------------------------
startGame
goToMode play
# Every waiting message shown, so that only the blink changes the game from now on.
press space space space space space space
xdotool mousemove 0 0
settle
shoot panel-1-play.png
press Tab
settle
shoot panel-2-tab.png
beigeShareAtLeast "$artefacts/panel-2-tab.png" 520 0 280 512 45 "the panel over the map at 800 x 600"
changedArea "$artefacts/panel-1-play.png" "$artefacts/panel-2-tab.png" 520 0 280 512 50000 "Tab showed no panel over the map"
# (The map only: a blink may bring an achievement's message to the status line meanwhile.)
sameArea "$artefacts/panel-1-play.png" "$artefacts/panel-2-tab.png" 0 0 520 512 $blink "Tab changed the map left of the panel"
beigeShareAtLeast "$artefacts/panel-2-tab.png" 0 512 800 88 60 "the game's status panel below the panel"
press Tab
settle
shoot panel-3-tab-again.png
sameArea "$artefacts/panel-1-play.png" "$artefacts/panel-3-tab-again.png" 0 0 800 512 $blink "Tab again did not hide the panel"
press Tab
settle

# --- 2. 1920 x 1080: beside the game ------------------------------------------------------------
xdotool windowmove --sync "$window" 0 0 || fail "could not move the window"
xdotool windowsize --sync "$window" 1920 1080 || fail "could not resize the window"
expectWindow 1920 1080 "resizing the window"
# The mouse over the panel, not the map: moved there from the map inside the grown window, so
# that the game hears it leave (a pointer that was outside the smaller window is not heard).
xdotool mousemove --sync 700 450 || fail "could not move the mouse over the map"
settle
xdotool mousemove --sync 1910 1070 || fail "could not move the mouse over the panel"
settle 1
shoot panel-4-wide.png
beigeShareAtLeast "$artefacts/panel-4-wide.png" 1440 0 480 1080 45 "the panel beside the game"
beigeShareAtLeast "$artefacts/panel-4-wide.png" 8 1060 1424 12 95 "the game's status panel from the left edge"
[ "$(meanColourOf "$artefacts/panel-4-wide.png" 1440 0 4 1080)" = "0 0 0" ] \
    || fail "the panel does not start where the game ends, at x 1440"

# --- 3. The mouse over the map ------------------------------------------------------------------
xdotool mousemove --sync $((windowX + 700)) $((windowY + 450)) || fail "could not move the mouse over the map"
settle
shoot panel-5-pointing.png
changedArea "$artefacts/panel-4-wide.png" "$artefacts/panel-5-pointing.png" 1440 0 480 1080 3000 \
    "pointing at the map added nothing to the panel"
sameArea "$artefacts/panel-4-wide.png" "$artefacts/panel-5-pointing.png" 0 0 1440 920 $((blink * 4)) \
    "pointing at the map changed the game"
xdotool mousemove 1910 1070

# --- 4. F1: the keys over the game --------------------------------------------------------------
press space space
settle
shoot panel-5b-before-help.png
press F1
settle
shoot panel-6-help.png
beigeShareAtLeast "$artefacts/panel-6-help.png" 40 40 1360 1000 70 "F1 showed no keys over the game"
sameArea "$artefacts/panel-5b-before-help.png" "$artefacts/panel-6-help.png" 1440 0 480 1080 0 \
    "the help changed the panel beside the game"
press j
settle
shoot panel-6b-help-gone.png
sameArea "$artefacts/panel-5b-before-help.png" "$artefacts/panel-6b-help-gone.png" 0 0 1440 920 $((blink * 4)) \
    "j did not only close the help (the game changed under it)"
# Over the rucksack: the help comes over it, and the key that closes the help leaves it open.
press i
settle
shoot panel-6c-rucksack.png
press F1
settle
shoot panel-6d-help-over-rucksack.png
beigeShareAtLeast "$artefacts/panel-6d-help-over-rucksack.png" 40 40 1360 1000 70 "F1 showed no keys over the rucksack"
press Escape
settle
shoot panel-6e-rucksack-again.png
sameArea "$artefacts/panel-6c-rucksack.png" "$artefacts/panel-6e-rucksack-again.png" 0 0 1440 920 $((blink * 4)) \
    "closing the help did not leave the rucksack open as it was"
press Escape
settle

# --- 5. Tab in the wide window ------------------------------------------------------------------
press Tab
settle
shoot panel-7-hidden-wide.png
[ "$(meanColourOf "$artefacts/panel-7-hidden-wide.png" 0 0 240 1080)" = "0 0 0" ] \
    || fail "left of the centred game is not black with the panel hidden"
[ "$(meanColourOf "$artefacts/panel-7-hidden-wide.png" 1680 0 240 1080)" = "0 0 0" ] \
    || fail "right of the centred game is not black with the panel hidden"
press Tab
settle

# --- 6. F11 with the panel --------------------------------------------------------------------
xdotool windowsize --sync "$window" 1800 1000 || fail "could not resize the window"
expectWindow 1800 1000 "resizing the window to 1800 x 1000"
press F11
expectWindow 1920 1080 "F11 did not fill the screen"
settle 1
shoot panel-8-full.png
beigeShareAtLeast "$artefacts/panel-8-full.png" 1440 0 480 1080 45 "the panel beside the game in full screen"
press F11
expectWindow 1800 1000 "F11 did not bring the window back"

# --- 7. Remembered ------------------------------------------------------------------------------
press alt+q
waitForExit 10 "alt+q"
grep -q 'sidePanel="1"' "$settings" || fail "Window.settings lost the panel beside the game: $(cat "$settings")"
grep -q 'panelOverMap="1"' "$settings" || fail "Window.settings lost the panel over the map: $(cat "$settings")"

startGame 1800 1000
shoot panel-9-again.png
beigeShareAtLeast "$artefacts/panel-9-again.png" 1332 0 468 1000 45 "the panel beside the game after a restart"
press alt+q
waitForExit 10 "alt+q"

# --- 8. The mouse over a creature ---------------------------------------------------------------
# boxHeights PICTURE X: the heights of the panel's boxes met going down the column x, top first
# (a box is what is not the black between them; the column passes right of every word).
boxHeights()
{
    convert "$1" -alpha off -crop "1x${windowHeight}+$2+0" +repage -depth 8 txt:- \
        | awk -F'[()]' 'NR > 1 { if ($2 != "0,0,0") run++; else if (run) { printf "%d ", run; run = 0 } }
                        END { if (run) printf "%d", run }'
}

startGame 1800 1000
xdotool windowsize --sync "$window" 1920 1080 || fail "could not resize the window"
expectWindow 1920 1080 "resizing the window for the tutorial"
press t
settle 1
# The tutorial puts the wanderer at cell (12, 8); the cells are 57.6 pixels at this size.
cellCentre() { echo "$((windowX + ($1 * 576 + 288) / 10)) $((windowY + ($2 * 576 + 288) / 10))"; }
# shellcheck disable=SC2046
xdotool mousemove --sync $(cellCentre 14 8) || fail "could not point at the floor"
settle
shoot panel-10-floor.png
# shellcheck disable=SC2046
xdotool mousemove --sync $(cellCentre 12 8) || fail "could not point at the wanderer"
settle
shoot panel-11-wanderer.png
read -r -a floorBoxes <<< "$(boxHeights "$artefacts/panel-10-floor.png" 1900)"
read -r -a creatureBoxes <<< "$(boxHeights "$artefacts/panel-11-wanderer.png" 1900)"
[ ${#floorBoxes[@]} -eq 4 ] && [ ${#creatureBoxes[@]} -eq 4 ] \
    || fail "no box under the mouse: the panel's boxes are ${floorBoxes[*]} over the floor and ${creatureBoxes[*]} over the wanderer"
oneLine=$(( (19 * 18 + 5) / 10 ))
[ $((creatureBoxes[2] - floorBoxes[2])) -ge $((oneLine - 2)) ] && [ $((creatureBoxes[2] - floorBoxes[2])) -le $((oneLine + 2)) ] \
    || fail "the wanderer was not named under the mouse: the box is ${creatureBoxes[2]} pixels high, ${floorBoxes[2]} over the bare floor"

# --- 9. The log's own keys ----------------------------------------------------------------------
# The sign two cells left of the wanderer, read three times: three messages in the log.
xdotool mousemove --sync 1910 1070 || fail "could not move the mouse over the panel"
press h h semicolon semicolon semicolon
settle 1
shoot panel-12-read.png
press Prior
settle
shoot panel-13-older.png
changedArea "$artefacts/panel-12-read.png" "$artefacts/panel-13-older.png" 1440 700 480 380 300 \
    "Page Up did not scroll the messages back"
press Next
settle
shoot panel-14-newer.png
sameArea "$artefacts/panel-12-read.png" "$artefacts/panel-14-newer.png" 1440 700 480 380 0 \
    "Page Down did not scroll the messages back to the newest"
press alt+q
waitForExit 10 "alt+q"

echo "PASS: the panel shows over the map at 800 x 600 by Tab, beside the game at 1920 x 1080 and in full screen, names what the mouse points at (the wanderer too), scrolls its messages by Page Up and Page Down, lists the keys over the game on F1, and is remembered; screenshots panel-*.png in $artefacts"
