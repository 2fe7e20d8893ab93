#!/bin/bash
# The Windows game under wine on a virtual X server, in a wine folder of its own that is made
# fresh for the test and removed after it (so the user folder is new too), driven by real key
# presses as the Linux end-to-end tests drive the Linux game (tools/e2e/lib.sh).
#
#   wine-e2e.sh title VUSKO.EXE ARTEFACTS   the title picture shows above the status panel,
#                                           pixel for pixel as resources/title.png
#   wine-e2e.sh files VUSKO.EXE ARTEFACTS   a game played by keys; closed twice, the second
#                                           closing replaces Keys.mappings and Window.settings
#   wine-e2e.sh restart VUSKO.EXE ARTEFACTS a game left in play that plays differently at the
#                                           next start: the program starts afresh as a new
#                                           process of itself, which shows the title
set -u
mode=${1:?usage: wine-e2e.sh title|files|restart VUSKO.EXE ARTEFACTS}
exe=${2:?usage: wine-e2e.sh title|files|restart VUSKO.EXE ARTEFACTS}
source "$(dirname "$0")/../../tools/e2e/lib.sh"

command -v wine > /dev/null || { echo "FAIL: wine is not installed (tools/install-deps.sh --windows)" >&2; exit 1; }
[ -f "$exe" ] || { echo "FAIL: no Windows game at $exe" >&2; exit 1; }

# lib.sh starts "the game" as one program: here a script that hands the .exe to wine.
launcher=$(mktemp "${TMPDIR:-/tmp}/vusko-wine-launcher.XXXXXX")
printf '#!/bin/sh\nexec wine "%s"\n' "$exe" > "$launcher"
chmod +x "$launcher"
e2eBegin "wine-$mode" "$launcher" "${3:?usage: wine-e2e.sh title|files|restart VUSKO.EXE ARTEFACTS}"
mv "$launcher" "$work/launcher"
game=$work/launcher

export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
note "making a fresh wine folder in $WINEPREFIX"
timeout 300 wineboot --init > "$work/wineboot.log" 2>&1 || fail "wineboot did not make the wine folder: $(tail -n 5 "$work/wineboot.log")"
timeout 60 wineserver --wait
userFolder=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/.Vusko

# The window as wine shows it on a screen with no window manager: wine draws the frame and the
# title bar itself, so the game's 800 x 600 lies inside, above the bottom border and between the
# side borders, which are equally wide.
gameX=0
gameY=0
startWineGame()
{
    "$game" >> "$work/game.log" 2>&1 &
    gamePid=$!
    window=""
    for _ in $(seq 1 300); do
        kill -0 "$gamePid" 2>/dev/null || fail "the game ended before its window showed"
        window=$(xdotool search --onlyvisible --name '^Vusko$' 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        sleep 0.2
    done
    [ -n "$window" ] || fail "no visible window named Vusko within 60 s"
    settle 2
    learnWindow
    [ "$windowWidth" -ge 800 ] && [ "$windowHeight" -ge 600 ] || fail "the window is ${windowWidth}x$windowHeight, smaller than the game"
    gameX=$(((windowWidth - 800) / 2))
    gameY=$((windowHeight - 600 - gameX))
    note "window ${windowWidth}x$windowHeight at $windowX,$windowY; the game at $gameX,$gameY in it"
    focusGame
    settle 2
}

# shootGame NAME: the game's 800 x 600 alone, without wine's frame.
shootGame()
{
    shoot "frame-$1"
    cropOf "$artefacts/frame-$1" "$gameX" "$gameY" 800 600 "$artefacts/$1"
}

# The game has ended by itself (after its quit key) within the time given.
waitForWineExit()
{
    waitForExit "$1" "$2"
    timeout 60 wineserver --wait
}

case "$mode" in
title)
    startWineGame
    shootGame wine-title.png
    cropOf "$artefacts/wine-title.png" 0 0 800 512 "$work/shown.png"
    cropOf "$sourceDir/resources/title.png" 0 0 800 512 "$work/expected.png"
    countDiffering "$work/shown.png" "$work/expected.png"
    [ "$differing" -eq 0 ] || fail "the title under wine differs from resources/title.png in $differing pixels (wine-title.png)"
    beige=$(beigePixels "$artefacts/wine-title.png")
    [ "${beige:-0}" -gt 20000 ] || fail "no status panel below the title (only ${beige:-0} beige pixels)"
    press ctrl+q
    waitForWineExit 20 "ctrl+q"
    echo "PASS: the title under wine is resources/title.png above the status panel"
    ;;
files)
    # First run: a game by keys, then quit; the files are made.
    startWineGame
    shootGame wine-1-title.png
    press space
    typeText "Wine"
    shootGame wine-2-name.png
    press Return
    settle 1.5
    shootGame wine-3-story.png
    press space
    settle 1.5
    shootGame wine-4-play.png
    for key in h j k l period; do
        press "$key"
        settle 0.4
    done
    shootGame wine-5-moved.png
    [ "$(pixelsOf "$artefacts/wine-4-play.png")" != "$(pixelsOf "$artefacts/wine-1-title.png")" ] \
        || fail "the window still shows the title after a name and the story page: it does not repaint"
    [ "$(pixelsOf "$artefacts/wine-5-moved.png")" != "$(pixelsOf "$artefacts/wine-4-play.png")" ] \
        || fail "the window did not change after five turns: it does not repaint"
    press alt+q
    waitForWineExit 20 "alt+q"

    for file in Keys.mappings Window.settings; do
        [ -s "$userFolder/$file" ] || fail "the first closing left no $userFolder/$file"
    done
    firstKeys=$(stat -c '%i %Y' "$userFolder/Keys.mappings")
    firstWindow=$(stat -c '%i %Y' "$userFolder/Window.settings")
    sleep 1.5

    # Second run: the files are there now, and the closing must replace them.
    startWineGame
    shootGame wine-6-again.png
    press ctrl+q
    waitForWineExit 20 "ctrl+q"

    for file in Keys.mappings Window.settings; do
        [ -s "$userFolder/$file" ] || fail "the second closing left no $userFolder/$file"
    done
    # A replaced file is a new file: another inode, a later time.
    [ "$(stat -c '%i %Y' "$userFolder/Keys.mappings")" != "$firstKeys" ] \
        || fail "the second closing did not replace Keys.mappings"
    [ "$(stat -c '%i %Y' "$userFolder/Window.settings")" != "$firstWindow" ] \
        || fail "the second closing did not replace Window.settings"
    leftovers=$(find "$userFolder" -name '.*.new*.tmp')
    [ -z "$leftovers" ] || fail "temporary files were left behind: $leftovers"
    grep -q KEYMAPPINGS "$userFolder/Keys.mappings" || fail "Keys.mappings is not the keys' document: $(head -c 300 "$userFolder/Keys.mappings")"
    echo "PASS: a game under wine; Keys.mappings and Window.settings replaced at the second closing"
    ;;
restart)
    # First run: a game in play, left by closing the window; it waits for the next start.
    startWineGame
    press space
    typeText "Wine"
    press Return
    settle 1.5
    press space
    settle 1.5
    for key in h j k l; do
        press "$key"
        settle 0.4
    done
    # The application's quit (the game's own, alt+q, would end the game).
    press ctrl+q
    waitForWineExit 20 "ctrl+q"
    recording=$(find "$userFolder/records" -name '*.recording' | head -n 1)
    [ -n "$recording" ] || fail "the first closing left no recording in $userFolder/records"
    compgen -G "$userFolder/games/*.waiting" > /dev/null || fail "no game waits after the first closing"

    # Another seed: the game plays differently when it is played again.
    perl -i -pe 's/^(seed -?\d*)(\d)$/$1 . ($2 eq "0" ? "1" : "0")/e' "$recording"
    grep -q '^seed' "$recording" || fail "the recording has no seed line: $(head -c 300 "$recording")"

    # Second run: the program that played it again ends by itself and a new one shows the title.
    "$game" >> "$work/game.log" 2>&1 &
    gamePid=$!
    for _ in $(seq 1 600); do
        gameIsRunning || break
        sleep 0.1
    done
    gameIsRunning && fail "the program that played the game again was still running after 60 s"
    wait "$gamePid" || fail "the program that played the game again ended with status $?"
    gamePid=""
    window=""
    for _ in $(seq 1 300); do
        window=$(xdotool search --onlyvisible --name '^Vusko$' 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        sleep 0.2
    done
    [ -n "$window" ] || fail "no new program showed its window within 60 s of the first one's end"
    settle 2
    learnWindow
    gameX=$(((windowWidth - 800) / 2))
    gameY=$((windowHeight - 600 - gameX))
    focusGame
    settle 2
    shootGame wine-restart-title.png
    cropOf "$artefacts/wine-restart-title.png" 0 0 800 512 "$work/shown.png"
    cropOf "$sourceDir/resources/title.png" 0 0 800 512 "$work/expected.png"
    countDiffering "$work/shown.png" "$work/expected.png"
    [ "$differing" -eq 0 ] || fail "the fresh start does not show the title ($differing pixels differ; wine-restart-title.png)"
    aside=$(find "$userFolder/records" -name '*.recording.out-of-step-*' | head -n 1)
    [ -n "$aside" ] || fail "the recording that played differently was not kept aside: $(ls "$userFolder/records")"

    # The fresh program closes as any other.
    timeout 10 xdotool key --window "$window" --delay 120 ctrl+q || fail "xdotool could not press ctrl+q"
    for _ in $(seq 1 200); do
        xdotool search --onlyvisible --name '^Vusko$' > /dev/null 2>&1 || break
        sleep 0.1
    done
    xdotool search --onlyvisible --name '^Vusko$' > /dev/null 2>&1 && fail "the fresh program still shows its window 20 s after ctrl+q"
    timeout 60 wineserver --wait
    echo "PASS: a game that plays differently under wine starts the program afresh as a new process, which shows the title"
    ;;
*)
    fail "unknown mode $mode (title, files or restart)"
    ;;
esac
