#!/bin/bash
# The game in a larger window and full screen, on a 1920 x 1200 screen:
#
#   1. The window, moved to the corner and made 1600 x 1200, shows the game at 2x: its title
#      picture is the built-in one with every pixel copied into a 2 x 2 block, and the status
#      panel spans the whole width. F11 fills the screen and brings the window back.
#   2. The key setup at 2x, with the mouse: the tree scrolled to its end, the "+" of "Full
#      Screen" asks for a key (the dialog shows inside the game, at 2x); F10; its OK; a click on
#      the old key F11 and "Remove this key-mapping" from its menu; the setup's Ok closes it.
#      Keys.mappings then holds F10 added to and F11 taken from command 2001, "Full Screen".
#   3. F11 no longer does anything; F10 fills the screen (the game 1600 x 1200 at its left, the
#      side panel in the 320 pixels beside it).
#   4. alt+q in full screen; the next start comes back full screen, and F10 returns to the
#      1600 x 1200 window in the corner; alt+q; the next start comes back in that window, and
#      F10 still fills the screen.
#   5. A damaged Window.settings starts the 800 x 600 window in the middle of the screen; a
#      place off every screen is forgotten but the size kept; a size larger than the screen is
#      cut to the screen.
#
#   scaling.sh GAME_BINARY [ARTEFACTS]
#
# Where the editor's rows and buttons are was read off its screenshots at 1x (remap.sh) and
# doubled; scale-3-setup-end.png shows the tree's end.
set -u
screenSize=1920x1200
source "$(dirname "$0")/lib.sh"

e2eBegin scaling "${1:?usage: scaling.sh GAME_BINARY [ARTEFACTS]}" "${2:-${VUSKO_ARTEFACTS:-build/artefacts}}"

folder="$HOME/.config/.Vusko"
settings="$folder/Window.settings"
mappings="$folder/Keys.mappings"

# expectWindow X Y W H WHAT: the window is there with that size (for up to 5 s).
expectWindow()
{
    for _ in $(seq 1 25); do
        learnWindow
        [ "$windowX $windowY $windowWidth $windowHeight" = "$1 $2 $3 $4" ] && return 0
        sleep 0.2
    done
    fail "$5: the window is ${windowWidth}x$windowHeight at $windowX,$windowY, not ${3}x$4 at $1,$2"
}

# The title picture's part above the status panel, every pixel a 2 x 2 block.
convert "$sourceDir/resources/title.png" -alpha off -crop 800x512+0+0 +repage -scale 200% "$work/title-2x.png" \
    || fail "could not make the doubled title picture"

# shootDoubledTitle NAME X WHAT: takes screenshots until the window shows the doubled title
# picture at X, 0 (for up to 10 s).
shootDoubledTitle()
{
    local name=$1 left=$2 what=$3

    for _ in $(seq 1 25); do
        settle 0.4
        shoot "$name"
        cropOf "$artefacts/$name" "$left" 0 1600 1024 "$work/title-shot.png"
        countDiffering "$work/title-shot.png" "$work/title-2x.png"
        [ "$differing" -eq 0 ] && return 0
    done

    compare "$work/title-shot.png" "$work/title-2x.png" "$artefacts/diff-$name" 2>/dev/null
    fail "$what: the title differs from the built-in picture doubled in $differing pixels (see $name and diff-$name)"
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
    note "$7: ${share[0]} of ${share[1]} pixels are the beige"
}

# --- 1. 1600 x 1200 --------------------------------------------------------------------------
startGame
xdotool windowmove --sync "$window" 0 0 || fail "could not move the window"
xdotool windowsize --sync "$window" 1600 1200 || fail "could not resize the window"
expectWindow 0 0 1600 1200 "resizing the window"
shootDoubledTitle scale-1-double.png 0 "the window at 1600 x 1200"

# The status panel (game rows 512 to 599, outlined 2 px in) from the left edge to the right.
beigeShareAtLeast "$artefacts/scale-1-double.png" 8 1176 1584 16 99 "the status panel's bottom strip at 2x"
beigeShareAtLeast "$artefacts/scale-1-double.png" 1400 1040 192 140 99 "the status panel's right end at 2x"

# F11, the default key, fills the screen and goes back.
press F11
expectWindow 0 0 1920 1200 "F11 did not fill the screen"
press F11
expectWindow 0 0 1600 1200 "F11 in full screen did not go back to the window"
shootDoubledTitle scale-1-back.png 0 "the window after full screen"

# --- 2. The key setup at 2x --------------------------------------------------------------------
press k
shootChanged scale-2-setup.png scale-1-double.png "k did not open the key setup at 2x"
settle
shoot scale-2-setup.png
beigeShareAtLeast "$artefacts/scale-2-setup.png" 400 0 1000 56 99 "the key setup's top strip at 2x"

# (No --sync: it waits for ever when the pointer is already there.)
xdotool mousemove $((windowX + 800)) $((windowY + 500)) || fail "could not move the mouse over the key setup"
settle 0.3
timeout 20 xdotool click --repeat 20 --delay 50 5 || fail "could not scroll the key setup"
settle
shoot scale-3-setup-end.png

# "Full Screen" is the last row at the tree's end: at 1x its "+" is at (768, 443), its only
# key at (718, 443); a new key pushes that one to (641, 443).
click 1536 886
settle 1.5
shoot scale-4-asking.png
[ -z "$(xdotool search --onlyvisible --name '^New key-mapping$' 2>/dev/null)" ] \
    || fail "the dialog for a new key opened as a window of its own, not inside the game"
# The dialog (350 x 134 at 1x) is in the middle of the game, drawn at 2x over the editor.
cropOf "$artefacts/scale-3-setup-end.png" 450 466 700 268 "$work/dialog-before.png"
cropOf "$artefacts/scale-4-asking.png" 450 466 700 268 "$work/dialog-after.png"
countDiffering "$work/dialog-before.png" "$work/dialog-after.png"
[ "$differing" -gt 20000 ] || fail "no dialog for a new key shows in the middle of the game (only $differing pixels changed there)"
cropOf "$artefacts/scale-4-asking.png" 0 0 440 460 "$work/dialog-outside-after.png"
cropOf "$artefacts/scale-3-setup-end.png" 0 0 440 460 "$work/dialog-outside-before.png"
countDiffering "$work/dialog-outside-before.png" "$work/dialog-outside-after.png"
[ "$differing" -eq 0 ] || fail "the dialog for a new key reaches beyond the middle of the game ($differing pixels changed at the top left)"

press F10
settle
shoot scale-5-got-key.png
# Its OK at (355, 345) at 1x.
click 710 690
settle 1.5
shoot scale-6-added.png

# On a busy machine the first click can come while the dialog is still closing and be lost:
# one more click when no menu has shown after a while.
click 1282 886

for _ in $(seq 1 25); do
    xdotool search --onlyvisible --name '^menu$' > /dev/null 2>&1 && break
    sleep 0.2
done

xdotool search --onlyvisible --name '^menu$' > /dev/null 2>&1 || click 1282 886
waitForWindow "menu" "a click on the old key of \"Full Screen\" showed no menu"
settle 0.5
shoot scale-7-menu.png screen
# The menu comes up at 2x: 212 x 54 at 1x.
eval "$(xdotool getwindowgeometry --shell "$foundWindow" | grep -E '^(WIDTH|HEIGHT)=')"
[ "$WIDTH" -ge 400 ] || fail "the key's menu is ${WIDTH}x$HEIGHT, not shown at 2x"
clickScreen $((foundX + 214)) $((foundY + 82))
waitForWindowGone "menu" "the key's menu did not close after \"Remove this key-mapping\""
settle

# Ok at (765, 497) at 1x.
click 1530 994
shootDoubledTitle scale-8-closed.png 0 "Ok at 2x did not close the key setup"

grep -q '<MAPPING commandId="2001" description="Full Screen" key="F10"/>' "$mappings" \
    || fail "Ok did not store F10 for Full Screen: $(cat "$mappings")"
grep -q '<UNMAPPING commandId="2001" description="Full Screen" key="F11"/>' "$mappings" \
    || fail "Ok did not store F11 taken from Full Screen: $(cat "$mappings")"
note "Keys.mappings holds F10 added to and F11 taken from Full Screen"

# --- 3. Full screen ----------------------------------------------------------------------------
focusGame
press F11
settle 1.5
expectWindow 0 0 1600 1200 "F11, no longer the key of Full Screen"

press F10
expectWindow 0 0 1920 1200 "F10 did not fill the screen"
shootDoubledTitle scale-9-full.png 0 "full screen"
beigeShareAtLeast "$artefacts/scale-9-full.png" 1600 0 320 1200 45 "the side panel beside the game in full screen"

# --- 4. Remembered across runs -----------------------------------------------------------------
press alt+q
waitForExit 10 "alt+q in full screen"
grep -q 'fullScreen="1"' "$settings" || fail "$settings does not remember full screen: $(cat "$settings")"

startGame 1920 1200
press F10
expectWindow 0 0 1600 1200 "F10 after a start in full screen did not go back to the window"
press alt+q
waitForExit 10 "alt+q"

startGame 1600 1200
expectWindow 0 0 1600 1200 "the next start"
shootDoubledTitle scale-10-again.png 0 "the window after a restart"
press F10
expectWindow 0 0 1920 1200 "F10, the remapped key, after a restart"
press F10
expectWindow 0 0 1600 1200 "F10 again"
press alt+q
waitForExit 10 "alt+q"
grep -q 'key="F10"' "$mappings" || fail "the restarts lost F10: $(cat "$mappings")"

# --- 5. Damaged and stale settings -------------------------------------------------------------
printf '<VuskoWindow x="0" y="0" width="16' > "$settings"
startGame 800 600
expectWindow 560 300 800 600 "a damaged Window.settings"
press alt+q
waitForExit 10 "alt+q"

printf '<VuskoWindow x="5000" y="4000" width="1024" height="768" fullScreen="0"/>' > "$settings"
startGame 1024 768
expectWindow 448 216 1024 768 "a place off the screen"
press alt+q
waitForExit 10 "alt+q"

printf '<VuskoWindow x="0" y="0" width="3000" height="2000" fullScreen="0"/>' > "$settings"
startGame 1920 1200
expectWindow 0 0 1920 1200 "a size larger than the screen"
press alt+q
waitForExit 10 "alt+q"

echo "PASS: the game fills 1600 x 1200 and the screen at 2x, the key setup works at 2x, and size, place, full screen and the remapped key come back; screenshots scale-*.png in $artefacts"
