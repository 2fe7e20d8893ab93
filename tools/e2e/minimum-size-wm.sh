#!/bin/bash
# The smallest window under a window manager (openbox): the game's own area, inside the window
# manager's frame, never gets smaller than 640 x 480, whether the player drags the frame's
# corner far in or the window is asked for a smaller size.
#
#   minimum-size-wm.sh GAME_BINARY [ARTEFACTS]
set -u
screenSize=1280x1024
source "$(dirname "$0")/lib.sh"

e2eBegin minimum-size-wm "${1:?usage: minimum-size-wm.sh GAME_BINARY [ARTEFACTS]}" "${2:-${VUSKO_ARTEFACTS:-build/artefacts}}"
command -v xprop > /dev/null || fail "xprop is not installed"

startWindowManager

startGame
timeout 10 xdotool windowactivate --sync "$window" || fail "could not activate the game window"

# The frame's sizes (left, right, top, bottom), once the window manager has framed the window.
extents=""
for _ in $(seq 1 25); do
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\).*/\1 \2 \3 \4/p')
    [ -n "$extents" ] && [ "$extents" != "0 0 0 0" ] && break
    sleep 0.2
done
[ -n "$extents" ] && [ "$extents" != "0 0 0 0" ] || fail "the window manager gave the window no frame"
read -r frameLeft frameRight frameTop frameBottom <<< "$extents"
note "the frame: left $frameLeft, right $frameRight, top $frameTop, bottom $frameBottom"
settle 1

# expectAtLeastMinimum WHAT: the game's area is 640 x 480 (it was made as small as it goes).
expectMinimum()
{
    settle 1
    learnWindow
    [ "$windowWidth" -ge 640 ] && [ "$windowHeight" -ge 480 ] \
        || fail "$1: the game's area is ${windowWidth}x$windowHeight, below 640 x 480"
    [ "$windowWidth" -eq 640 ] && [ "$windowHeight" -eq 480 ] \
        || fail "$1: the game's area is ${windowWidth}x$windowHeight, not the smallest 640 x 480"
}

# 1. The player drags the frame's bottom-right corner far up and left. Where the game's area is
# on the screen comes from the X server itself (xdotool counts the frame into the place).
command -v xwininfo > /dev/null || fail "xwininfo is not installed"
read -r insideX insideY insideWidth insideHeight <<< "$(xwininfo -id "$window" | awk '
    /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')"
cornerX=$((insideX + insideWidth + frameRight - 2))
cornerY=$((insideY + insideHeight + frameBottom - 2))
xdotool mousemove --sync "$cornerX" "$cornerY" || fail "could not reach the frame's corner"
settle 0.3
xdotool mousedown 1 || fail "could not press on the frame's corner"
settle 0.3
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --sync $((cornerX - step * 60)) $((cornerY - step * 60)) || fail "could not drag the corner"
    sleep 0.1
done
xdotool mouseup 1 || fail "could not let go of the corner"
shoot minimum-size-wm-1-dragged.png
expectMinimum "the frame's corner dragged 480 pixels up and left"

# 2. The window asked for a smaller size than it may have.
xdotool windowsize "$window" 320 200 || fail "xdotool could not ask for another size"
expectMinimum "the window asked to be 320 x 200"

press alt+q
waitForExit 10 "alt+q"

echo "PASS: under openbox the game's area stays at least 640 x 480; screenshots minimum-size-wm-*.png in $artefacts"
