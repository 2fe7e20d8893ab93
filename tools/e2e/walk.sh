#!/bin/bash
# Plays the real game in a real window on a virtual X server with real key presses:
# title -> space -> a typed name -> Return -> space (story page) -> h j k l -> alt+q.
# Checks that each screen change shows, that the game ends by itself after alt+q, and that it
# left its key mappings behind. Screenshots go to the artefacts folder.
#
#   walk.sh GAME_BINARY [ARTEFACTS]      (ARTEFACTS defaults to $VUSKO_ARTEFACTS, then build/artefacts)
#
# Needs Xvfb, xdotool and ImageMagick (import, convert). The game runs with a fresh temporary
# HOME, so the real one is never touched; everything started here is stopped at the end.
set -u

game=${1:?usage: walk.sh GAME_BINARY [ARTEFACTS]}
artefacts=${2:-${VUSKO_ARTEFACTS:-build/artefacts}}
playerName="Walker"

xvfbPid=""
gamePid=""
work=""

cleanUp()
{
    if [ -n "$gamePid" ] && kill -0 "$gamePid" 2>/dev/null; then
        kill "$gamePid" 2>/dev/null
        wait "$gamePid" 2>/dev/null
    fi

    if [ -n "$xvfbPid" ] && kill -0 "$xvfbPid" 2>/dev/null; then
        kill "$xvfbPid" 2>/dev/null
        wait "$xvfbPid" 2>/dev/null
    fi

    [ -n "$work" ] && rm -rf "$work"
}
trap cleanUp EXIT

fail()
{
    echo "FAIL: $*" >&2

    if [ -n "$work" ] && [ -s "$work/game.log" ]; then
        echo "--- the game's output:" >&2
        tail -n 40 "$work/game.log" >&2
    fi

    exit 1
}

for program in Xvfb xdotool import convert; do
    command -v "$program" > /dev/null || fail "$program is not installed"
done

[ -x "$game" ] || fail "no game binary at $game"
mkdir -p "$artefacts" || fail "cannot make the artefacts folder $artefacts"
artefacts=$(cd "$artefacts" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/vusko-walk.XXXXXX") || fail "no temporary folder"
export HOME="$work/home"
mkdir -p "$HOME"

# Xvfb picks a free display itself and writes its number to the given descriptor, so parallel
# runs never race for the same one.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" > "$work/xvfb.log" 2>&1 &
xvfbPid=$!

for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfbPid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done

[ -s "$work/display" ] || fail "Xvfb named no display within 10 s"
export DISPLAY=":$(head -n 1 "$work/display")"
echo "Xvfb on display $DISPLAY, HOME=$HOME"

"$game" > "$work/game.log" 2>&1 &
gamePid=$!

# Like "xdotool search --sync", but gives up at once when the game has died.
window=""
for _ in $(seq 1 100); do
    kill -0 "$gamePid" 2>/dev/null || fail "the game ended before its window showed"
    window=$(xdotool search --onlyvisible --name '^Vusko$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || fail "no visible window named Vusko within 20 s"

# There is no window manager under Xvfb, so the window cannot be activated; focusing it is
# enough for the keys to reach it.
timeout 10 xdotool windowfocus --sync "$window" || fail "could not focus the game window"

# Waits until the game has drawn what the keys asked for; the game paints on its own thread of
# events, a little after each key arrives.
settle()
{
    sleep "${1:-0.7}"
}

shoot()
{
    import -window root "$artefacts/$1" || fail "could not take the screenshot $1"
}

# The pixels alone, so that two screenshots compare equal only when they look the same.
pixelsOf()
{
    convert "$artefacts/$1" rgb:- | md5sum
}

press()
{
    kill -0 "$gamePid" 2>/dev/null || fail "the game ended before the key $*"
    xdotool key --delay 120 "$@" || fail "xdotool could not press $*"
}

# Takes screenshots until one differs from the previous one, for up to 10 s: a slow machine
# only makes this wait longer, never fail.
shootChanged()
{
    local name=$1 previous=$2 what=$3

    for _ in $(seq 1 20); do
        settle 0.5
        shoot "$name"
        [ "$(pixelsOf "$previous")" != "$(pixelsOf "$name")" ] && return 0
    done

    fail "$what (the screen did not change within 10 s)"
}

settle 1.5
shoot walk-1-title.png

# The keys after space reach name entry even if they come early: the game handles space by
# opening name entry in a modal loop, and X delivers the later keys to that loop in order.
press space
timeout 10 xdotool type --delay 80 "$playerName" || fail "xdotool could not type the name"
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
beige=$(convert "$artefacts/walk.png" -fill white +opaque "#EEECE1" -fill black -opaque "#EEECE1" \
        -negate -format "%[fx:round(mean*w*h)]" info:)
[ "${beige:-0}" -gt 20000 ] || fail "the screenshot shows no status panel (only ${beige:-0} beige pixels)"

press alt+q

exited=""
for _ in $(seq 1 50); do
    if ! kill -0 "$gamePid" 2>/dev/null; then
        exited=yes
        break
    fi
    sleep 0.1
done

[ -n "$exited" ] || fail "the game was still running 5 s after alt+q"
wait "$gamePid"
status=$?
gamePid=""
[ $status -eq 0 ] || fail "the game exited with status $status"

mappings="$HOME/.config/.Vusko/Keys.mappings"
[ -f "$mappings" ] || fail "the game left no $mappings"

# The first element after the XML declaration names the document.
root=$(sed -e 's/<?[^>]*?>//g' "$mappings" | tr -d '\n' | sed -n 's/^[[:space:]]*<\([A-Za-z_][A-Za-z0-9_.-]*\).*/\1/p')
[ "$root" = "KEYMAPPINGS" ] || fail "$mappings has the root element '$root', not KEYMAPPINGS"

echo "PASS: walked as $playerName; screenshots in $artefacts (walk.png is the last)"
