#!/bin/bash
# What the end-to-end tests share: a virtual X server, the real game in a real window with a
# fresh temporary HOME, key presses and mouse clicks through xdotool, screenshots with
# ImageMagick, and pixel checks on them. Sourced by the tests, never run by itself:
#
#   source "$(dirname "$0")/lib.sh"
#   e2eBegin NAME GAME_BINARY ARTEFACTS     checks the tools, makes the HOME, starts Xvfb
#   startGame                               starts the game and waits for its window
#   ...
#
# Everything that e2eBegin and startGame start is stopped at exit, by its process id, and the
# temporary folder (with the HOME in it) is removed, whether the test passes or fails.
#
# Coordinates given to click, cropOf and colourAt are the game window's own: (0, 0) is the
# window's top-left corner, so a test never depends on where the window was put on the screen.

testName=""
game=""
artefacts=""
work=""
xvfbPid=""
wmPid=""
gamePid=""
window=""
windowX=0
windowY=0

e2eCleanUp()
{
    if [ -n "$gamePid" ] && kill -0 "$gamePid" 2>/dev/null; then
        kill "$gamePid" 2>/dev/null
        wait "$gamePid" 2>/dev/null
    fi

    if [ -n "$wmPid" ] && kill -0 "$wmPid" 2>/dev/null; then
        kill "$wmPid" 2>/dev/null
        wait "$wmPid" 2>/dev/null
    fi

    if [ -n "$xvfbPid" ] && kill -0 "$xvfbPid" 2>/dev/null; then
        kill "$xvfbPid" 2>/dev/null
        wait "$xvfbPid" 2>/dev/null
    fi

    [ -n "$work" ] && rm -rf "$work"
}

fail()
{
    echo "FAIL ($testName): $*" >&2

    if [ -n "$work" ] && [ -s "$work/game.log" ]; then
        echo "--- the game's output:" >&2
        tail -n 40 "$work/game.log" >&2
    fi

    local core

    for core in "$work"/core*; do
        [ -f "$core" ] && command -v gdb > /dev/null || continue
        echo "--- where the game crashed ($core):" >&2
        gdb -batch -ex bt "$(realpath "$game")" "$core" 2>&1 | grep '^#' | head -n 30 >&2
    done

    [ -n "$artefacts" ] && echo "(screenshots in $artefacts)" >&2
    exit 1
}

note()
{
    echo "$testName: $*"
}

# e2eBegin NAME GAME_BINARY ARTEFACTS
e2eBegin()
{
    testName=$1
    game=$2
    artefacts=$3

    trap e2eCleanUp EXIT

    for program in Xvfb xdotool import convert compare; do
        command -v "$program" > /dev/null || fail "$program is not installed"
    done

    [ -x "$game" ] || fail "no game binary at $game"
    game=$(realpath "$game")

    # A game that crashes leaves its core in the temporary folder, and a failing test shows
    # where it crashed.
    ulimit -c unlimited 2>/dev/null || true
    mkdir -p "$artefacts" || fail "cannot make the artefacts folder $artefacts"
    artefacts=$(cd "$artefacts" && pwd)

    work=$(mktemp -d "${TMPDIR:-/tmp}/vusko-$testName.XXXXXX") || fail "no temporary folder"
    export HOME="$work/home"
    mkdir -p "$HOME" || fail "cannot make the temporary HOME"

    startXvfb
}

# Xvfb picks a free display itself and writes its number to the given descriptor, so parallel
# runs never race for the same one. A test that needs a larger screen sets screenSize first.
screenSize=${screenSize:-1024x768}
startXvfb()
{
    Xvfb -displayfd 3 -screen 0 "${screenSize}x24" -nolisten tcp 3> "$work/display" > "$work/xvfb.log" 2>&1 &
    xvfbPid=$!

    for _ in $(seq 1 100); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfbPid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        sleep 0.1
    done

    [ -s "$work/display" ] || fail "Xvfb named no display within 10 s"
    export DISPLAY=":$(head -n 1 "$work/display")"
    note "Xvfb on display $DISPLAY, HOME=$HOME"
}

# Starts the game (with the HOME made by e2eBegin), waits for its window, focuses it and learns
# where it is. The title picture is shown once the window is there. The window must have the
# given size (800 x 600, the first start's, by default).
windowWidth=800
windowHeight=600
startGame()
{
    local wantedWidth=${1:-800} wantedHeight=${2:-600}
    (cd "$work" && exec "$game") >> "$work/game.log" 2>&1 &
    gamePid=$!

    # Like "xdotool search --sync", but gives up at once when the game has died.
    window=""
    for _ in $(seq 1 150); do
        kill -0 "$gamePid" 2>/dev/null || fail "the game ended before its window showed"
        window=$(xdotool search --onlyvisible --name '^Vusko$' 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        sleep 0.2
    done
    [ -n "$window" ] || fail "no visible window named Vusko within 30 s"

    # A window that comes back full screen is sized a moment after it shows.
    for _ in $(seq 1 25); do
        learnWindow
        [ "$windowWidth" = "$wantedWidth" ] && [ "$windowHeight" = "$wantedHeight" ] && break
        sleep 0.2
    done
    [ "$windowWidth" = "$wantedWidth" ] && [ "$windowHeight" = "$wantedHeight" ] \
        || fail "the window is ${windowWidth}x$windowHeight, not ${wantedWidth}x$wantedHeight"

    focusGame
    # The first frame is painted a moment after the window maps.
    settle 1.5
}

# There is no window manager under Xvfb, so the window cannot be activated; focusing it is
# enough for the keys to reach it.
focusGame()
{
    timeout 10 xdotool windowfocus --sync "$window" || fail "could not focus the game window"
}

gameIsRunning()
{
    [ -n "$gamePid" ] && kill -0 "$gamePid" 2>/dev/null
}

# waitForExit SECONDS WHAT: waits until the game has ended by itself and checks its status.
waitForExit()
{
    local seconds=$1 what=$2

    for _ in $(seq 1 $((seconds * 10))); do
        gameIsRunning || break
        sleep 0.1
    done

    gameIsRunning && fail "the game was still running $seconds s after $what"
    wait "$gamePid"
    local status=$?
    gamePid=""
    [ $status -eq 0 ] || fail "the game exited with status $status after $what"
}

# Waits until the game has drawn what the keys asked for; the game paints on its own thread of
# events, a little after each key arrives.
settle()
{
    sleep "${1:-0.7}"
}

press()
{
    gameIsRunning || fail "the game ended before the key $*"
    xdotool key --delay 120 "$@" || fail "xdotool could not press $*"
}

# Types text as key presses, letters outside ASCII too (xdotool maps them to spare key codes).
typeText()
{
    gameIsRunning || fail "the game ended before typing $1"
    timeout 30 xdotool type --delay 80 "$1" || fail "xdotool could not type $1"
}

# click X Y: a left click at the window's own coordinates.
click()
{
    gameIsRunning || fail "the game ended before the click at $1,$2"
    xdotool mousemove --sync $((windowX + $1)) $((windowY + $2)) click 1 \
        || fail "xdotool could not click at $1,$2"
}

# clickScreen X Y: a left click at the screen's coordinates (for the framework's own windows:
# menus and dialogs open as windows of their own).
clickScreen()
{
    xdotool mousemove --sync "$1" "$2" click 1 || fail "xdotool could not click at $1,$2 on the screen"
}

# learnWindow: where the game's window is now and how large (after it was resized or filled
# the screen).
learnWindow()
{
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$window")" || fail "cannot learn where the window is"
    windowX=$X
    windowY=$Y
    windowWidth=$WIDTH
    windowHeight=$HEIGHT
}

# shoot NAME [screen]: the game window as it is now as NAME in the artefacts folder; with
# "screen", the whole screen as well, as screen-NAME (for menus that reach out of the window).
shoot()
{
    local name=$1 whole=${2:-}
    import -window root "$work/screen.png" || fail "could not take the screenshot $name"
    convert "$work/screen.png" -crop "${windowWidth}x$windowHeight+$windowX+$windowY" +repage "$artefacts/$name" \
        || fail "could not cut the window out of the screenshot $name"
    [ -z "$whole" ] || cp "$work/screen.png" "$artefacts/screen-$name"
}

# The pixels alone, so that two pictures compare equal only when they look the same.
pixelsOf()
{
    convert "$1" -alpha off rgb:- | md5sum
}

# cropOf PICTURE X Y W H OUT: a part of a window screenshot (or any picture) as a file.
cropOf()
{
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage "$6" || fail "could not crop $1"
}

# countDiffering A B [FUZZ%]: sets "differing" to how many pixels of two same-sized pictures
# differ by more than the fuzz (default 0: any difference counts).
differing=0
countDiffering()
{
    local count
    count=$(compare -metric AE -fuzz "${3:-0}%" "$1" "$2" null: 2>&1)
    # compare prints the count on standard error; a picture that cannot be read prints words.
    case "$count" in
        ''|*[!0-9.e+]*) fail "could not compare $1 with $2: $count" ;;
    esac
    differing=$(printf '%.0f' "$count")
}

# colourAt PICTURE X Y: the pixel's colour as "R G B" (0 to 255 each).
colourAt()
{
    convert "$1" -alpha off -crop "1x1+$2+$3" +repage -depth 8 txt:- \
        | sed -n 's/^0,0: *(\([0-9.]*\),\([0-9.]*\),\([0-9.]*\).*/\1 \2 \3/p' | awk '{ printf "%d %d %d\n", $1, $2, $3 }'
}

# meanColourOf PICTURE X Y W H: the mean colour of a rectangle as "R G B" (0 to 255 each).
meanColourOf()
{
    convert "$1" -alpha off -crop "${4}x${5}+${2}+${3}" +repage -resize 1x1\! -depth 8 txt:- \
        | sed -n 's/^0,0: *(\([0-9.]*\),\([0-9.]*\),\([0-9.]*\).*/\1 \2 \3/p' | awk '{ printf "%d %d %d\n", $1, $2, $3 }'
}

# colourNear "R G B" "R G B" TOLERANCE: true when no channel differs by more than the tolerance.
colourNear()
{
    local a b
    read -r -a a <<< "$1"
    read -r -a b <<< "$2"
    [ ${#a[@]} -eq 3 ] && [ ${#b[@]} -eq 3 ] || return 1

    for i in 0 1 2; do
        local d=$((a[i] - b[i]))
        [ ${d#-} -le "$3" ] || return 1
    done
}

# shootChanged NAME PREVIOUS WHAT: takes screenshots until one differs from the previous one,
# for up to 15 s; a slow machine only makes this wait longer, never fail.
shootChanged()
{
    local name=$1 previous=$2 what=$3

    for _ in $(seq 1 30); do
        settle 0.5
        shoot "$name"
        [ "$(pixelsOf "$artefacts/$previous")" != "$(pixelsOf "$artefacts/$name")" ] && return 0
    done

    fail "$what (the screen did not change within 15 s)"
}

# The map area shows the final screen's picture: its top part (above the score lines) matches
# the built-in "Game Over" picture.
sourceDir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

showsFinalScreen()
{
    local shot=$1
    cropOf "$shot" 0 0 800 200 "$work/final-top.png"
    cropOf "$sourceDir/resources/gameover.png" 0 0 800 200 "$work/final-expected.png"
    countDiffering "$work/final-top.png" "$work/final-expected.png" 3
    [ "$differing" -lt 800 ]
}

# The window shows the game's beige in the status panel (bottom 88 rows) in more than N pixels.
beigePixels()
{
    convert "$1" -crop 800x88+0+512 +repage -fill white +opaque "#EEECE1" -fill black -opaque "#EEECE1" \
        -negate -precision 16 -format "%[fx:round(mean*w*h)]" info:
}

# highScoreFile: where the game keeps the best total.
highScoreFile()
{
    echo "$HOME/.config/.Vusko/high.score"
}

# checkHighScore NAME: high.score holds a positive score (4 bytes little-endian) followed by
# exactly NAME in UTF-8 and a zero byte. Sets "score" to the score.
score=0
checkHighScore()
{
    local name=$1 file
    file=$(highScoreFile)
    [ -f "$file" ] || fail "the game left no $file"

    local size
    size=$(stat -c %s "$file")
    local nameBytes
    nameBytes=$(printf '%s' "$name" | wc -c)
    [ "$size" -eq $((4 + nameBytes + 1)) ] \
        || fail "$file has $size bytes, not 4 + $nameBytes (the name) + 1: $(od -An -tx1 "$file" | tr -s ' \n' ' ')"

    score=$(head -c 4 "$file" | od -An -t d4 --endian=little | tr -d ' ')
    [ -n "$score" ] && [ "$score" -gt 0 ] || fail "the score in $file is '$score', not a positive number"

    printf '%s\0' "$name" > "$work/expected-name"
    tail -c +5 "$file" > "$work/stored-name"
    cmp -s "$work/expected-name" "$work/stored-name" \
        || fail "$file holds the name bytes $(od -An -tx1 "$work/stored-name" | tr -s ' \n' ' '), not those of \"$name\" and a zero: $(od -An -tx1 "$work/expected-name" | tr -s ' \n' ' ')"
}

# ---------------------------------------------------------------------------------------------
# What the game draws for the same commands without a window: VuskoReplay paints the same game
# component into a picture, so where the game has nothing random to show (the tutorial's first
# room, the engine room), the window's map must look exactly like the replay's frame.
replay=""

# useReplay VUSKO_REPLAY: names the replay tool for the helpers below.
useReplay()
{
    replay=$1
    [ -x "$replay" ] || fail "no VuskoReplay at $replay"
}

# replayFrame OUT.png OPTION_OR_COMMAND...: runs VuskoReplay and keeps its final frame as
# OUT.png and what it printed as OUT.txt. Each run gets a fresh HOME inside the test's temporary
# folder, so that nothing it writes outlives the test or reaches another run.
replayFrame()
{
    local out=$1
    shift
    local replayHome
    replayHome=$(mktemp -d "$work/replay-home.XXXXXX") || fail "no temporary HOME for VuskoReplay"
    "$replay" --home "$replayHome" --png "$out" "$@" > "${out%.png}.txt" 2> "$work/replay.err" \
        || fail "VuskoReplay $* failed: $(cat "$work/replay.err")"
    [ -s "$out" ] || fail "VuskoReplay saved no frame $out"
}

# The part of a frame that only the game's state decides: the map (800 x 512) and the first two
# rows of the status panel (name, health, turn, level). The message line below them is left
# out: the window repaints on its own between key presses (the wanderer blinks), and every
# repaint may take the next waiting message, so the window may be further through them.
comparedHeight=560

# masked PICTURE OUT CELL...: that part of a picture with the given cells ("x,y", 32 px each)
# painted over in one grey, so that they never count as a difference.
masked()
{
    local picture=$1 out=$2
    shift 2
    local draw=()

    for cell in "$@"; do
        local x=${cell%,*} y=${cell#*,}
        draw+=(-draw "rectangle $((x * 32)),$((y * 32)) $((x * 32 + 31)),$((y * 32 + 31))")
    done

    convert "$picture" -alpha off -crop "800x$comparedHeight+0+0" +repage -fill "#808080" "${draw[@]}" "$out" \
        || fail "could not mask $picture"
}

# shootMatching NAME EXPECTED WHAT CELL...: takes screenshots until the window shows what the
# expected frame shows (apart from the given cells), for up to 10 s. The wanderer blinks now and
# then for half a second, so a few tries always catch it with its eyes open as in the frame.
shootMatching()
{
    local name=$1 expected=$2 what=$3
    shift 3
    masked "$expected" "$work/expected-masked.png" "$@"

    for _ in $(seq 1 25); do
        settle 0.4
        shoot "$name"
        masked "$artefacts/$name" "$work/shot-masked.png" "$@"
        countDiffering "$work/shot-masked.png" "$work/expected-masked.png"
        [ "$differing" -eq 0 ] && return 0
    done

    compare "$work/shot-masked.png" "$work/expected-masked.png" "$artefacts/diff-$name" 2>/dev/null
    cp "$expected" "$artefacts/expected-$name"
    fail "$what: the window still differed from the game's own frame in $differing pixels after 10 s (see $name, expected-$name and diff-$name)"
}

# The eight cells around one, as "x,y" words: where the tutorial draws the keys of the moves.
cellsAround()
{
    local x=$1 y=$2
    for dy in -1 0 1; do
        for dx in -1 0 1; do
            [ $dx -eq 0 ] && [ $dy -eq 0 ] && continue
            echo "$((x + dx)),$((y + dy))"
        done
    done
}

# waitForWindow TITLE WHAT: waits up to 10 s for a visible window with exactly that title (the
# framework opens its menus and dialogs as windows of their own) and sets foundWindow, foundX
# and foundY to it and its screen position.
foundWindow=""
foundX=0
foundY=0
waitForWindow()
{
    local title=$1 what=$2
    foundWindow=""

    for _ in $(seq 1 50); do
        foundWindow=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)
        [ -n "$foundWindow" ] && break
        sleep 0.2
    done

    [ -n "$foundWindow" ] || fail "$what (no window \"$title\" showed within 10 s)"

    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$foundWindow")" || fail "cannot learn where \"$title\" is"
    foundX=$X
    foundY=$Y
}

# waitForWindowGone TITLE WHAT: waits up to 10 s until no visible window has that title.
waitForWindowGone()
{
    local title=$1 what=$2

    for _ in $(seq 1 50); do
        [ -z "$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null)" ] && return 0
        sleep 0.2
    done

    fail "$what (the window \"$title\" was still there after 10 s)"
}

# goToMode WHERE: from the title just shown, to one of the game's modes or overlays: title,
# name-entry, story, play, rucksack, key-setup (k on the title), game-over (the tutorial played
# to its end) or achievements (a on the game-over page). The name typed is "Mo".
goToMode()
{
    case "$1" in
        title) ;;
        name-entry) press space ;;
        story) goToMode name-entry; settle; typeText "Mo"; press Return ;;
        play) goToMode story; settle; press space ;;
        rucksack) goToMode play; settle; press i ;;
        key-setup) press k ;;
        game-over)
            press t
            settle
            press b b b j j j
            settle
            press shift+period
            settle
            press shift+comma
            ;;
        achievements) goToMode game-over; settle; press a ;;
        *) fail "goToMode: no mode $1" ;;
    esac
    settle 1
}

# startWindowManager: openbox on the test's X server (a small window manager that follows the
# desktop standard), stopped with everything else at exit.
startWindowManager()
{
    command -v openbox > /dev/null || fail "openbox is not installed"
    openbox --sm-disable > "$work/openbox.log" 2>&1 &
    wmPid=$!
    settle 1
    kill -0 "$wmPid" 2>/dev/null || fail "openbox did not start: $(cat "$work/openbox.log")"
}
