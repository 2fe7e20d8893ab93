#!/bin/bash
# A home folder whose name holds bytes that are not UTF-8 ("\xff\xfe"): the framework cannot name
# it, but the game's folder must be made there all the same, and everything kept in it: the
# recording and record of a game, the keys and the window's settings, which the next start reads.
#
#   home-not-utf8.sh GAME_BINARY [ARTEFACTS]
set -u
source "$(dirname "$0")/lib.sh"

e2eBegin home-not-utf8 "${1:?usage: home-not-utf8.sh GAME_BINARY [ARTEFACTS]}" "${2:-${VUSKO_ARTEFACTS:-build/artefacts}}"
export HOME="$work/home-"$'\xff\xfe'
mkdir -p "$HOME" || fail "cannot make the home folder"
folder="$HOME/.config/.Vusko"

startGame
press space
typeText "Strange"
press Return
press space
for key in h j k l; do
    press "$key"
    settle 0.1
done
press alt+q
waitForExit 10 "alt+q in a home that is not UTF-8"

[ -d "$folder" ] || fail "no game folder in the home: $(find "$work" | head -n 20)"
for file in Keys.mappings Window.settings; do
    [ -s "$folder/$file" ] || fail "no $file in the game folder: $(ls -a "$folder")"
done
ls "$folder/records"/*.recording > /dev/null 2>&1 || fail "no recording kept: $(ls -a "$folder" "$folder/records" 2>&1)"
grep -q "^Strange the wanderer$" "$folder/records"/*.txt || fail "no record of the game kept"
grep -q $'\xef\xbf\xbd' "$work/game.log" && fail "a name was mangled on the way: $(grep $'\xef\xbf\xbd' "$work/game.log")"

# The next start reads what the first one kept: here, a larger window.
printf '<?xml version="1.0" encoding="UTF-8"?>\n\n<VuskoWindow x="10" y="10" width="1000" height="700" fullScreen="0"/>\n' \
    > "$folder/Window.settings"
startGame 1000 700
press ctrl+q
waitForExit 10 "ctrl+q on the second start"

echo "PASS: a home whose name is not UTF-8 keeps the game's folder and everything in it"
