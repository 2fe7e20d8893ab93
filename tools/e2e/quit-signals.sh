#!/bin/bash
# The system's requests to end the game (SIGTERM at a logout, a shutdown or kill; SIGHUP when the
# session goes) close it as its close button does: it exits by itself with status 0, having
# written the game's record, the recording's "end" line and Window.settings. One case a row:
#
#   signal  where the game is      a game was played (so a record and recording are expected)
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
        [ -s "$record" ] || fail "SIG$signal in $where: the game's record was not written"
        grep -qx "Quit on level 1." "$record" || fail "SIG$signal in $where: the record does not say the game was quit: $(cat "$record")"
        [ -s "$recording" ] || fail "SIG$signal in $where: no recording"
        tail -n 1 "$recording" | grep -Eq "^end (play|quit); Sig the wanderer; " \
            || fail "SIG$signal in $where: the recording does not end with its end line: $(tail -n 2 "$recording")"
    else
        [ -z "$record$recording" ] || fail "SIG$signal in $where: a record was written without a game"
    fi

    note "SIG$signal in $where: closed as by the close button"
done

echo "PASS: SIGTERM and SIGHUP close the game as the close button does; screenshots quit-signals-*.png in $artefacts"
