#!/bin/bash
# Plays the real game in a real window on a virtual X server with real key presses:
# title -> space -> a typed name -> Return -> space (story page) -> h j k l -> alt+q.
# Checks that each screen change shows, that the game ends by itself after alt+q, and that it
# left its key mappings behind. Screenshots go to the artefacts folder.
#
#   walk.sh GAME_BINARY [ARTEFACTS]      (ARTEFACTS defaults to $VUSKO_ARTEFACTS, then build/artefacts)
#
# Needs Xvfb, xdotool and ImageMagick (import, convert, compare). The game runs with a fresh
# temporary HOME, so the real one is never touched; everything started here is stopped at the
# end (see lib.sh).
set -u
source "$(dirname "$0")/lib.sh"

e2eBegin walk "${1:?usage: walk.sh GAME_BINARY [ARTEFACTS]}" "${2:-${VUSKO_ARTEFACTS:-build/artefacts}}"
playerName="Walker"

startGame
shoot walk-1-title.png

# The keys after space reach name entry even if they come early: the game handles space by
# opening name entry in a modal loop, and X delivers the later keys to that loop in order.
press space
typeText "$playerName"
shootChanged walk-2-name.png walk-1-title.png "space on the title did not bring up name entry"

press Return
shootChanged walk-3-story.png walk-2-name.png "Return did not close name entry"

press space
for key in h j k l; do
    press "$key"
    settle 0.2
done
shootChanged walk.png walk-3-story.png "space on the story page did not start the game"
# The steps are painted a moment after the screen first changes.
settle
shoot walk.png

# The status panel is the game's beige; a blank or foreign screen would not have it.
beige=$(beigePixels "$artefacts/walk.png")
[ "${beige:-0}" -gt 20000 ] || fail "the screenshot shows no status panel (only ${beige:-0} beige pixels)"

press alt+q
waitForExit 5 "alt+q"

mappings="$HOME/.config/.Vusko/Keys.mappings"
[ -f "$mappings" ] || fail "the game left no $mappings"

# The first element after the XML declaration names the document.
root=$(sed -e 's/<?[^>]*?>//g' "$mappings" | tr -d '\n' | sed -n 's/^[[:space:]]*<\([A-Za-z_][A-Za-z0-9_.-]*\).*/\1/p')
[ "$root" = "KEYMAPPINGS" ] || fail "$mappings has the root element '$root', not KEYMAPPINGS"

echo "PASS: walked as $playerName; screenshots in $artefacts (walk.png is the last)"
