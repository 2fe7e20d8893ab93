#!/bin/bash
# Full screen under a window manager (openbox, a small one that follows the desktop standard):
# F11 asks it for full screen, so the window covers the whole screen without its title bar and
# the window manager marks it _NET_WM_STATE_FULLSCREEN; F11 again gives the title bar, the size
# and the place back. The window's remembered place survives a restart under it.
#
#   fullscreen-wm.sh GAME_BINARY [ARTEFACTS]
set -u
screenSize=1920x1200
source "$(dirname "$0")/lib.sh"

e2eBegin fullscreen-wm "${1:?usage: fullscreen-wm.sh GAME_BINARY [ARTEFACTS]}" "${2:-${VUSKO_ARTEFACTS:-build/artefacts}}"
command -v xprop > /dev/null || fail "xprop is not installed"

startWindowManager

# The window manager may decorate and place the window as it likes; only its inside counts.
startGame
timeout 10 xdotool windowactivate --sync "$window" || fail "could not activate the game window"
learnWindow
before="$windowX $windowY $windowWidth $windowHeight"
note "the window: ${windowWidth}x$windowHeight at $windowX,$windowY"

fullScreenState()
{
    xprop -id "$window" _NET_WM_STATE 2>/dev/null
}

press F11
for _ in $(seq 1 25); do
    learnWindow
    [ "$windowX $windowY $windowWidth $windowHeight" = "0 0 1920 1200" ] && fullScreenState | grep -q _NET_WM_STATE_FULLSCREEN && break
    sleep 0.2
done
[ "$windowX $windowY $windowWidth $windowHeight" = "0 0 1920 1200" ] \
    || fail "F11 under a window manager: the window is ${windowWidth}x$windowHeight at $windowX,$windowY, not the whole screen"
fullScreenState | grep -q _NET_WM_STATE_FULLSCREEN || fail "the window manager was not asked for full screen: $(fullScreenState)"
shoot fullscreen-wm-1-full.png
# Nothing of a title bar: the game's title picture (at 2x at the left, the side panel beside it)
# reaches the top edge (white there at 2x).
[ "$(meanColourOf "$artefacts/fullscreen-wm-1-full.png" 40 0 1520 8)" = "255 255 255" ] \
    || fail "the top of the screen in full screen is not the game's title picture"

press F11
for _ in $(seq 1 25); do
    learnWindow
    [ "$windowX $windowY $windowWidth $windowHeight" = "$before" ] && ! fullScreenState | grep -q _NET_WM_STATE_FULLSCREEN && break
    sleep 0.2
done
[ "$windowX $windowY $windowWidth $windowHeight" = "$before" ] \
    || fail "F11 again: the window is ${windowWidth}x$windowHeight at $windowX,$windowY, not back at $before"
fullScreenState | grep -q _NET_WM_STATE_FULLSCREEN && fail "the window manager still shows the window full screen"

press alt+q
waitForExit 10 "alt+q"

# The next start under the window manager comes back at the same place and size.
read -r -a was <<< "$before"
startGame "${was[2]}" "${was[3]}"
# The window manager frames and places a new window a moment after it maps, later still on a
# busy machine: give it the time the other steps get.
for _ in $(seq 1 25); do
    learnWindow
    [ "$windowX $windowY $windowWidth $windowHeight" = "$before" ] && break
    sleep 0.2
done
[ "$windowX $windowY $windowWidth $windowHeight" = "$before" ] \
    || fail "the next start put the window ${windowWidth}x$windowHeight at $windowX,$windowY, not at $before"
press alt+q
waitForExit 10 "alt+q"

echo "PASS: F11 under a window manager fills the screen without a title bar and comes back; screenshots fullscreen-wm-*.png in $artefacts"
