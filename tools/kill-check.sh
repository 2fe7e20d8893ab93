#!/bin/bash
# Kills a program that writes levels and high scores as the game does (VuskoWriteStress) with
# SIGKILL at random moments, again and again for SECONDS, and after every kill checks that each
# file is exactly an old or a new whole version and that the temporary files a kill leaves are
# removed at the next start.
#   kill-check.sh VUSKO_WRITE_STRESS SECONDS
set -u

tool=${1:?usage: kill-check.sh VUSKO_WRITE_STRESS SECONDS}
seconds=${2:?usage: kill-check.sh VUSKO_WRITE_STRESS SECONDS}

work=$(mktemp -d "${TMPDIR:-/tmp}/vusko-kill-check.XXXXXX") || { echo "FAIL: no temporary folder"; exit 1; }
trap 'rm -rf "$work"' EXIT
export HOME="$work/home"
mkdir -p "$HOME"
unset XDG_CONFIG_HOME
# No window is needed; without DISPLAY the framework would try any X server on ":0.0".
export DISPLAY=:65535

end=$((SECONDS + seconds))
kills=0
leftovers=0

while [ $SECONDS -lt $end ]; do
    "$tool" --write > "$work/written.txt" 2>/dev/null &
    pid=$!
    # Anywhere from at once to a third of a second in: before, during and between writes.
    sleep "0.$(printf '%03d' $((RANDOM % 330)))"
    kill -9 $pid 2>/dev/null
    wait $pid 2>/dev/null
    kills=$((kills + 1))

    leftovers=$((leftovers + $(find "$HOME/.config/.Vusko" -maxdepth 1 -name '.*.tmp' 2>/dev/null | wc -l)))

    if ! "$tool" --check > "$work/check.txt" 2>&1; then
        cat "$work/check.txt"
        echo "FAIL: after kill $kills a file was torn, unknown or left over (last written: $(tail -n 1 "$work/written.txt"))"
        exit 1
    fi

    if find "$HOME/.config/.Vusko" -maxdepth 1 -name '.*.tmp' | grep -q .; then
        echo "FAIL: temporary files survived the start after kill $kills"
        exit 1
    fi
done

echo "PASS: $kills kills, every file whole after each; $leftovers temporary files left by kills, all removed at the next start"
