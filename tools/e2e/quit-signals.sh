#!/bin/bash
# The system's requests to end the game (SIGTERM at a logout, a shutdown or kill; SIGHUP when the
# session goes) close it as its close button does: it exits by itself with status 0, having
# written Window.settings, and a game in the dungeon waits for the next start: its recording
# ends with a check of the game as it was left, a pointer in games/ names it, and no record is
# written, since the game is not over. One case a row:
#
#   signal  where the game is      a game waits (so a recording and its pointer are expected)
#
#   quit-signals.sh GAME_BINARY [ARTEFACTS]
set -u
source "$(dirname "$0")/lib.sh"

e2eBegin quit-signals "${1:?usage: quit-signals.sh GAME_BINARY [ARTEFACTS]}" "${2:-${VUSKO_ARTEFACTS:-build/artefacts}}"

cases=(
    "TERM play     yes"
    "HUP  play     yes"
    "TERM rucksack yes"
    "HUP  rucksack yes"
    "TERM title    no"
)

folder="$HOME/.config/.Vusko"

# goTo WHERE: from the title, to the given place.
goTo()
{
    [ "$1" = title ] && return
    press space
    settle
    typeText "Sig"
    press Return
    settle
    press space
    settle
    press h period
    settle
    [ "$1" = rucksack ] && { press i; settle; }
}

for row in "${cases[@]}"; do
    read -r signal where played <<< "$row"
    rm -rf "$HOME" && mkdir -p "$HOME" || fail "cannot empty the HOME"

    startGame
    goTo "$where"
    shoot "quit-signals-$signal-$where.png"

    kill -"$signal" "$gamePid" || fail "could not send SIG$signal"
    waitForExit 10 "SIG$signal in $where"

    [ -s "$folder/Window.settings" ] || fail "SIG$signal in $where: no Window.settings written"

    record=$(ls "$folder/records/"*.txt 2>/dev/null | head -n 1)
    recording=$(ls "$folder/records/"*.recording 2>/dev/null | head -n 1)

    if [ "$played" = yes ]; then
        [ -z "$record" ] || fail "SIG$signal in $where: a record was written for a game that waits: $(cat "$record")"
        [ -s "$recording" ] || fail "SIG$signal in $where: no recording"
        tail -n 1 "$recording" | grep -Eq "^check [0-9a-f]{16}$" \
            || fail "SIG$signal in $where: the recording does not end with a check of the game: $(tail -n 2 "$recording")"
        grep -qx "$(basename "$recording")" "$folder/games/"*.waiting 2>/dev/null \
            || fail "SIG$signal in $where: no pointer in games/ names the waiting recording"
    else
        [ -z "$record$recording" ] || fail "SIG$signal in $where: a record was written without a game"
    fi

    note "SIG$signal in $where: closed as by the close button"
done

echo "PASS: SIGTERM and SIGHUP close the game as the close button does; screenshots quit-signals-*.png in $artefacts"
