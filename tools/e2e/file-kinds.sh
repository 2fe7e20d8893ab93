#!/bin/bash
# Every file the game reads, as something that is not a file: the real game started on each, once
# for every kind in the table below. Each time the window must open within 5 s, the game must
# play, stay under 100 MB of memory and quit normally; the thing under test must still be there
# (at its name, or kept aside under a name that says why); and every other file of the user
# folder must be as it was.
#
#   file-kinds.sh GAME_BINARY [ARTEFACTS]
#
# The kinds: a pipe (opening it for reading would wait for ever), a link to /dev/zero (it says
# it is empty and never ends), a folder with a file in it, a link to nothing, a file that
# cannot be read, and a link to a sound file kept elsewhere (read and written through, and still
# a link). A superuser reads anything, so the game runs without the capabilities that let it.
# The last game's lev*.lev are deleted by every new game, and bones are met once: for those,
# gone is kept too.
set -u
source "$(dirname "$0")/lib.sh"

e2eBegin file-kinds "${1:?usage: file-kinds.sh GAME_BINARY [ARTEFACTS]}" "${2:-${VUSKO_ARTEFACTS:-build/artefacts}}"
folder="$HOME/.config/.Vusko"
windowSeconds=${VUSKO_WINDOW_SECONDS:-5}
mostKilobytes=$((100 * 1024))

# The game without the superuser's right to read what it may not.
if [ "$(id -u)" = 0 ]; then
    command -v setpriv > /dev/null || fail "setpriv is not installed"
    realGame=$game
    game="$work/game-without-superuser-reading"
    printf '#!/bin/sh\nexec setpriv --bounding-set=-dac_override,-dac_read_search "%s" "$@"\n' "$realGame" > "$game"
    chmod +x "$game"
fi

# clang-format off
files=${VUSKO_FILES:-high.score Keys.mappings Window.settings lev1.lev lev2.lev lev1.bon lev2.bon records}
kinds=${VUSKO_KINDS:-pipe zero-link folder dangling-link unreadable link}
# clang-format on

# The user folder as a player who has played before has it.
fillFolder()
{
    rm -rf "$folder"
    mkdir -p "$folder/records"
    # A record far above anything a short game reaches, by "Keeper".
    printf '\x40\x42\x0f\x00Keeper\x00' > "$folder/high.score"
    printf '<?xml version="1.0" encoding="UTF-8"?>\n\n<VuskoWindow x="0" y="0" width="800" height="600" fullScreen="0"/>\n' \
        > "$folder/Window.settings"
    cp "$sourceDir/fuzz/corpus/LevelFile/seed-level3-signs.lev" "$folder/lev3.bon"
    printf 'Vusko recording 1\ngame 0.10\nseed 1\n' > "$folder/records/2020-01-01_00-00-00.recording"
    printf 'An old game\n' > "$folder/records/2020-01-01_00-00-00.txt"
    rm -rf "$work/before"
    cp -a "$folder" "$work/before"
}

# goodCopy NAME PATH: a sound file (or folder) of that name's kind at PATH.
goodCopy()
{
    case "$1" in
        high.score) printf '\x40\x42\x0f\x00Keeper\x00' > "$2" ;;
        Keys.mappings) printf '<?xml version="1.0" encoding="UTF-8"?>\n\n<KEYMAPPINGS basedOnDefaults="1"/>\n' > "$2" ;;
        Window.settings) cp "$work/before/Window.settings" "$2" ;;
        records) cp -a "$work/before/records" "$2" ;;
        *) cp "$sourceDir/fuzz/corpus/LevelFile/seed-level1-seed1.lev" "$2" ;;
    esac
}

# makeKind KIND PATH: puts the thing under test at PATH.
makeKind()
{
    local kind=$1 path=$2
    rm -rf "$path"

    case "$kind" in
        pipe) mkfifo "$path" ;;
        zero-link) ln -s /dev/zero "$path" ;;
        folder)
            mkdir "$path"
            echo "keep me" > "$path/inside"
            ;;
        dangling-link) ln -s "$work/nowhere/at-all" "$path" ;;
        link)
            rm -rf "$work/elsewhere"
            mkdir -p "$work/elsewhere"
            goodCopy "$(basename "$path")" "$work/elsewhere/$(basename "$path")"
            touch -h -d 2001-01-01 "$work/elsewhere/$(basename "$path")"
            ln -s "$work/elsewhere/$(basename "$path")" "$path"
            ;;
        unreadable)
            if [ "$path" = "$folder/records" ]; then
                mkdir -p "$path"
                cp -a "$work/before/records/." "$path/"
            else
                echo "not for the game's eyes" > "$path"
            fi
            chmod 000 "$path"
            ;;
    esac
}

# isKind KIND PATH: PATH is still the thing makeKind made.
isKind()
{
    local kind=$1 path=$2

    case "$kind" in
        pipe) [ -p "$path" ] ;;
        zero-link) [ -L "$path" ] && [ "$(readlink "$path")" = /dev/zero ] ;;
        folder) [ -d "$path" ] && [ ! -L "$path" ] && [ "$(cat "$path/inside")" = "keep me" ] ;;
        dangling-link) [ -L "$path" ] && [ "$(readlink "$path")" = "$work/nowhere/at-all" ] ;;
        link)
            local target="$work/elsewhere/$(basename "$path")"
            [ -L "$path" ] && [ "$(readlink "$path")" = "$target" ] || return 1
            case "$(basename "$path")" in
                # Both are saved as the game closes: through the link, so the file there is new.
                Keys.mappings) grep -q '<KEYMAPPINGS' "$target" && [ "$target" -nt "$work/before/high.score" ] ;;
                Window.settings) grep -q '<VuskoWindow' "$target" && [ "$target" -nt "$work/before/high.score" ] ;;
                records) [ -f "$target/2020-01-01_00-00-00.txt" ] && ls "$target"/*.recording | grep -qv 2020-01-01 ;;
                *) [ -f "$target" ] ;;
            esac
            ;;
        unreadable)
            if [ -d "$path" ]; then
                chmod 755 "$path" && diff -r "$work/before/records" "$path" > /dev/null
            else
                [ -f "$path" ] && chmod 644 "$path" && [ "$(cat "$path")" = "not for the game's eyes" ]
            fi
            ;;
    esac
}

# Starts the game and waits for its window, no longer than windowSeconds.
startTimed()
{
    local begin now
    begin=$(date +%s%N)
    "$game" >> "$work/game.log" 2>&1 &
    gamePid=$!
    window=""

    while :; do
        kill -0 "$gamePid" 2>/dev/null || fail "$case: the game ended before its window showed"
        window=$(xdotool search --onlyvisible --name '^Vusko$' 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        now=$(date +%s%N)
        [ $(((now - begin) / 1000000)) -lt $((windowSeconds * 1000)) ] || fail "$case: no window within $windowSeconds s"
        sleep 0.1
    done

    startMilliseconds=$((($(date +%s%N) - begin) / 1000000))
    learnWindow
    focusGame
    settle 1.5
}

# Everything of the user folder but the thing under test (and what the game writes itself) is
# byte for byte as before.
checkNothingElseLost()
{
    local name=$1 other

    for other in high.score lev3.bon records/2020-01-01_00-00-00.recording records/2020-01-01_00-00-00.txt; do
        [ "$other" = "$name" ] || [ "${other%%/*}" = "$name" ] && continue
        cmp -s "$work/before/$other" "$folder/$other" || fail "$case: $other was changed or lost"
    done

    if [ "$name" != Window.settings ]; then
        grep -q '<VuskoWindow ' "$folder/Window.settings" || fail "$case: Window.settings was lost"
    fi

    if [ "$name" != records ]; then
        local recording
        recording=$(find "$folder/records" -name '*.recording' ! -name '2020-01-01_00-00-00.recording' | head -n 1)
        [ -n "$recording" ] || fail "$case: this game left no recording"
        # Closed in the dungeon, the game waits for the next start: its recording is named by a
        # pointer in games/ instead of ending.
        tail -n 1 "$recording" | grep -q '^end ' \
            || grep -qx "$(basename "$recording")" "$folder/games/"*.waiting 2>/dev/null \
            || fail "$case: the recording neither ends nor waits"
    fi
}

# The thing under test is at its name or kept aside; the last game's levels may also be gone.
checkKept()
{
    local kind=$1 name=$2 aside
    local path="$folder/$name"

    isKind "$kind" "$path" && return 0

    aside=$(find "$folder" -maxdepth 1 -name "$name.*-2*" | head -n 1)

    if [ -n "$aside" ]; then
        isKind "$kind" "$aside" || fail "$case: $(basename "$aside") is not what was there"
        return 0
    fi

    case "$name:$kind" in
        *.lev:* | *.bon:link) [ -e "$path" ] && fail "$case: $name is something else now" ;;
        *) fail "$case: $name is gone or changed ($(ls -a "$folder" | tr '\n' ' '))" ;;
    esac
}

for name in $files; do
    for kind in $kinds; do
        case="$name as $kind"
        [ "$name" = records ] && [ "$kind" = folder ] && kind=plain-file-for-folder
        fillFolder

        if [ "$kind" = plain-file-for-folder ]; then
            case="records as a plain file"
            rm -rf "$folder/records"
            echo "keep me" > "$folder/records"
        else
            makeKind "$kind" "$folder/$name"
        fi

        : > "$work/game.log"
        startTimed
        press space
        typeText "Kinds"
        press Return
        press space
        for key in h j k l period; do
            press "$key"
            settle 0.1
        done
        settle
        gameIsRunning || fail "$case: the game ended while playing"

        kilobytes=$(awk '/^VmHWM:/ { print $2 }' "/proc/$gamePid/status")
        [ "$kilobytes" -lt "$mostKilobytes" ] || fail "$case: the game grew to $kilobytes kB"

        press ctrl+q
        waitForExit 10 "ctrl+q ($case)"

        if [ "$kind" = plain-file-for-folder ]; then
            [ "$(cat "$folder/records")" = "keep me" ] || fail "$case: the file named records was changed"
        else
            checkKept "$kind" "$name"
        fi

        checkNothingElseLost "$name"
        note "$case: window after $startMilliseconds ms, $((kilobytes / 1024)) MB at most, kept, nothing else lost"
        chmod -R u+rwX "$folder" 2>/dev/null
    done
done

echo "PASS: every file the game reads, as every kind of thing that is not a file: a real start, kept, nothing lost"
