#!/bin/bash
# Gives "Move Down" a new key in the game's key setup, with the mouse and the keyboard as a
# person would, and plays with it after a restart:
#
#   1. k on the title opens the key setup; the "+" of "Move Down" asks for a key; m; the
#      dialog's OK; a click on the old key "J" and "Remove this key-mapping" from its menu; the
#      setup's Ok; alt+q. Keys.mappings must then hold exactly one MAPPING and one UNMAPPING,
#      both for commandId 1, "Move Down": M added, J removed.
#   2. The game is started again with the same HOME: space, a name with "Depth 50" in it (the
#      engine room, which has nothing random in it), Return, space. j must no longer move the
#      wanderer, and m must move it one cell down: after each key the window must show what the
#      game draws for the same commands without a window (VuskoReplay's frames).
#
#   remap.sh GAME_BINARY VUSKO_REPLAY [ARTEFACTS]
#
# Where the editor's rows and buttons are was read off its screenshots (remap-2-editor.png
# shows them): the framework lays them out, the same way every time.
set -u
source "$(dirname "$0")/lib.sh"

e2eBegin remap "${1:?usage: remap.sh GAME_BINARY VUSKO_REPLAY [ARTEFACTS]}" "${3:-${VUSKO_ARTEFACTS:-build/artefacts}}"
useReplay "${2:?usage: remap.sh GAME_BINARY VUSKO_REPLAY [ARTEFACTS]}"

# The "Move Down" row, in the window's coordinates: its key buttons end at x 790 (a new key
# goes in at the right and pushes the others to the left), its "+" is beside them.
moveDownRowY=61
plusX=768
lastKeyX=718
secondLastKeyX=641
okX=765
okY=497
# In the framework's dialog for a new key: its "OK", from the dialog's top-left corner.
dialogOkX=130
dialogOkY=112
# In the menu of a key button: "Remove this key-mapping", from the menu's top-left corner.
removeItemX=107
removeItemY=41

playerName="Remapper Depth 50"
mappings="$HOME/.config/.Vusko/Keys.mappings"

# --- 1. The key setup --------------------------------------------------------------------------
startGame
shoot remap-1-title.png

press k
shootChanged remap-2-editor.png remap-1-title.png "k on the title did not open the key setup"
settle
shoot remap-2-editor.png

click $plusX $moveDownRowY
waitForWindow "New key-mapping" "the + of \"Move Down\" did not ask for a new key"
settle 0.5
shoot remap-3-asking.png screen

# The dialog takes the keyboard when it opens; focusing it makes sure. It shows the key it got.
timeout 10 xdotool windowfocus --sync "$foundWindow" || fail "could not focus the dialog for the new key"
xdotool key --delay 120 m || fail "xdotool could not press m"
settle
shoot remap-4-got-key.png screen
clickScreen $((foundX + dialogOkX)) $((foundY + dialogOkY))
waitForWindowGone "New key-mapping" "OK in the dialog for the new key did not close it"
settle
shoot remap-5-added.png

# The old key now sits left of the new one.
click $secondLastKeyX $moveDownRowY
waitForWindow "menu" "a click on the old key of \"Move Down\" showed no menu"
settle 0.5
shoot remap-6-menu.png screen
clickScreen $((foundX + removeItemX)) $((foundY + removeItemY))
waitForWindowGone "menu" "the key's menu did not close after \"Remove this key-mapping\""
settle
shoot remap-7-removed.png

click $okX $okY
shootChanged remap-8-closed.png remap-7-removed.png "Ok did not close the key setup"

focusGame
press alt+q
waitForExit 10 "alt+q"

[ -f "$mappings" ] || fail "the game left no $mappings"
cp "$mappings" "$artefacts/remap-Keys.mappings"

# One element a line, whatever the file's own line breaks.
elements=$(tr '\n' ' ' < "$mappings" | sed 's/</\n</g')
grep -q '^<KEYMAPPINGS[[:space:]>]' <<< "$elements" || fail "$mappings is no KEYMAPPINGS document: $(cat "$mappings")"

attribute()
{
    sed -n "s/.*[[:space:]]$1=\"\([^\"]*\)\".*/\1/p" <<< "$2"
}

checkChange()
{
    local tag=$1 wantedKey=$2
    local found
    found=$(grep -E "^<$tag[[:space:]/>]" <<< "$elements")
    local count
    count=$(grep -c . <<< "$found")
    [ -n "$found" ] && [ "$count" -eq 1 ] || fail "$mappings has $([ -n "$found" ] && echo "$count" || echo no) $tag elements, not one: $(cat "$mappings")"
    [ "$(attribute commandId "$found")" = "1" ] || fail "the $tag is for commandId \"$(attribute commandId "$found")\", not \"1\": $found"
    [ "$(attribute description "$found")" = "Move Down" ] \
        || fail "the $tag is described as \"$(attribute description "$found")\", not \"Move Down\": $found"
    local key
    key=$(attribute key "$found")
    [ "${key,,}" = "$wantedKey" ] || fail "the $tag is for the key \"$key\", not \"$wantedKey\": $found"
}

checkChange MAPPING m
checkChange UNMAPPING j
note "Keys.mappings holds M added to and J taken from Move Down"

# --- 2. Playing with the new key ---------------------------------------------------------------
replayFrame "$work/expected-start.png" --name "$playerName" "Show Next Message" "Show Next Message"
replayFrame "$work/expected-moved.png" --name "$playerName" "Show Next Message" "Show Next Message" "Move Down"
grep -q '^Turn: .* Level: 50 ' "$work/expected-moved.txt" || fail "without a window, the name does not lead to level 50"

startGame
shoot remap-9-title-again.png
press space
typeText "$playerName"
shootChanged remap-10-name.png remap-9-title-again.png "space on the title did not bring up name entry"
press Return
shootChanged remap-11-story.png remap-10-name.png "Return did not close name entry"
press space
shootMatching remap-12-engine-room.png "$work/expected-start.png" \
    "the game with the name \"$playerName\" did not start in the engine room with the wanderer at (13, 8)"

press j
settle 1.5
shootMatching remap-13-after-j.png "$work/expected-start.png" "j, which no longer moves down, changed the game"

press m
shootMatching remap-14-after-m.png "$work/expected-moved.png" "m, the new key of \"Move Down\", did not move the wanderer down to (13, 9)"

press alt+q
waitForExit 10 "alt+q after playing"
[ -f "$mappings" ] || fail "the second run left no $mappings"
grep -q 'key="M"\|key="m"' "$mappings" || fail "the second run lost the new key: $(cat "$mappings")"

echo "PASS: Move Down remapped from J to M and used after a restart; screenshots remap-*.png in $artefacts"
