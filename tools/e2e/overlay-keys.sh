#!/bin/bash
# Keys pressed while the key setup is open stay in the key setup: none of them reaches the game
# behind it.
#
#   1. k on the title opens the key setup.
#   2. t (the tutorial on the title), space (name entry on the title), a name typed and j are
#      pressed while it is open. (Return and Escape are the setup's own Ok and Cancel; see
#      setup-keys-keyboard.sh.)
#   3. The setup's Ok closes it: the window must show the title exactly as before, so no game or
#      tutorial was started, and alt+q must still quit at once.
#
#   overlay-keys.sh GAME_BINARY [ARTEFACTS]
set -u
source "$(dirname "$0")/lib.sh"

e2eBegin overlay-keys "${1:?usage: overlay-keys.sh GAME_BINARY [ARTEFACTS]}" "${2:-${VUSKO_ARTEFACTS:-build/artefacts}}"

# The setup's Ok, in the window's coordinates.
okX=765
okY=497

startGame
shoot overlay-keys-1-title.png

press k
shootChanged overlay-keys-2-setup.png overlay-keys-1-title.png "k on the title did not open the key setup"
settle

press t
settle
press space
settle
typeText "Ghost"
settle
press j
settle 1.5
shoot overlay-keys-3-after-keys.png

click $okX $okY
shootChanged overlay-keys-4-closed.png overlay-keys-3-after-keys.png "Ok did not close the key setup"
settle 1.5
shoot overlay-keys-4-closed.png

[ "$(pixelsOf "$artefacts/overlay-keys-1-title.png")" = "$(pixelsOf "$artefacts/overlay-keys-4-closed.png")" ] \
    || fail "after Ok the window does not show the title as it was: a key reached the game behind the key setup"

focusGame
press alt+q
waitForExit 10 "alt+q on the title"

echo "PASS: keys pressed in the key setup left the title untouched; screenshots overlay-keys-*.png in $artefacts"
