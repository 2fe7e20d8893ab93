#!/bin/bash
# The key setup left by the keyboard, as any dialog: Escape cancels and Return confirms, with and
# without a change made (the change is "m" added to "Move Down" with the mouse, as a player
# does). While the setup's own dialog waits for a new key, Escape is that key, as every key is.
# One case a row:
#
#   change made   key that leaves   what Keys.mappings then holds for "m"
#
#   setup-keys-keyboard.sh GAME_BINARY [ARTEFACTS]
set -u
source "$(dirname "$0")/lib.sh"

e2eBegin setup-keys-keyboard "${1:?usage: setup-keys-keyboard.sh GAME_BINARY [ARTEFACTS]}" "${2:-${VUSKO_ARTEFACTS:-build/artefacts}}"

# Where the editor's parts are, read off its screenshots (see remap.sh).
moveDownRowY=61
plusX=768
dialogOkX=130
dialogOkY=112

cases=(
    "none Escape none"
    "none Return none"
    "m    Escape none"
    "m    Return kept"
    "Escape Return escape-kept"
)

mappings="$HOME/.config/.Vusko/Keys.mappings"

# addKey KEY: the "+" of "Move Down", KEY pressed in the dialog that asks for it, and its OK.
addKey()
{
    click $plusX $moveDownRowY
    waitForWindow "New key-mapping" "the + of \"Move Down\" did not ask for a new key"
    settle 0.5
    timeout 10 xdotool windowfocus --sync "$foundWindow" || fail "could not focus the dialog for the new key"
    xdotool key --delay 120 "$1" || fail "xdotool could not press $1"
    settle
    # The key went to the dialog, not to the setup behind it: both are still there.
    waitForWindow "New key-mapping" "$1 in the dialog asking for a key closed it"
    clickScreen $((foundX + dialogOkX)) $((foundY + dialogOkY))
    waitForWindowGone "New key-mapping" "OK in the dialog for the new key did not close it"
    settle
    focusGame
}

for row in "${cases[@]}"; do
    read -r change leaveKey expected <<< "$row"
    rm -rf "$HOME" && mkdir -p "$HOME" || fail "cannot empty the HOME"
    startGame
    shoot setup-keys-keyboard-title.png
    cp "$mappings" "$work/mappings-before" || fail "the game wrote no $mappings at its start"

    press k
    shootChanged "setup-keys-keyboard-$change-$leaveKey-1-open.png" setup-keys-keyboard-title.png "k on the title did not open the key setup"
    [ "$change" = none ] || addKey "$change"
    shoot "setup-keys-keyboard-$change-$leaveKey-2-changed.png"

    press "$leaveKey"
    shootChanged "setup-keys-keyboard-$change-$leaveKey-3-left.png" "setup-keys-keyboard-$change-$leaveKey-2-changed.png" \
        "$leaveKey in the key setup ($change added) did not close it"
    settle
    shoot "setup-keys-keyboard-$change-$leaveKey-3-left.png"
    countDiffering "$artefacts/setup-keys-keyboard-$change-$leaveKey-3-left.png" "$artefacts/setup-keys-keyboard-title.png"
    [ "$differing" -eq 0 ] || fail "$leaveKey in the key setup ($change added) did not bring back the title as it was"

    # Ok stores the keys at once; Cancel goes back to those stored.
    case "$expected" in
        none)
            cmp -s "$mappings" "$work/mappings-before" || fail "$leaveKey after $change changed $mappings: $(cat "$mappings")"
            ;;
        kept)
            grep -qi 'commandId="1".*key="m"' "$mappings" \
                || fail "Return did not keep m for Move Down: $(cat "$mappings")"
            ;;
        escape-kept)
            grep -qi 'key="escape"' "$mappings" || fail "Escape, taken as the new key, was not kept: $(cat "$mappings")"
            ;;
    esac

    # The setup is gone for good: keys reach the title again (ctrl+q is the application's, so
    # try the game's own alt+q).
    press alt+q
    waitForExit 10 "alt+q on the title after leaving the key setup with $leaveKey"
    note "$change added, $leaveKey: the setup closed, the keys $expected"
done

echo "PASS: Escape cancels and Return confirms the key setup, the new-key dialog keeps Escape; screenshots setup-keys-keyboard-*.png in $artefacts"
