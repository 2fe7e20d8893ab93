#!/bin/bash
# Plays random commands through the replay tool, game after game, for SECONDS: every run must end
# normally with no sanitizer report, and memory must stay flat (a run four times as long may not
# need much more memory than a short one). Give it a VuskoReplay built with the sanitizers
# (build-fuzz/tools/VuskoReplay, see fuzz/run.sh) for the long run.
#   soak.sh VUSKO_REPLAY SECONDS [COMMANDS_PER_RUN]
set -u

replay=${1:?usage: soak.sh VUSKO_REPLAY SECONDS [COMMANDS_PER_RUN]}
seconds=${2:?usage: soak.sh VUSKO_REPLAY SECONDS [COMMANDS_PER_RUN]}
length=${3:-400}

work=$(mktemp -d "${TMPDIR:-/tmp}/vusko-soak.XXXXXX") || { echo "FAIL: no temporary folder"; exit 1; }
trap 'rm -rf "$work"' EXIT
export HOME="$work/home"
mkdir -p "$HOME"
unset XDG_CONFIG_HOME
# No window is needed; without DISPLAY the framework would try any X server on ":0.0".
export DISPLAY=:65535

# AddressSanitizer keeps freed memory in quarantine, up to 256 MB, which would look like growth;
# a small quarantine still catches a use after free soon after the free. Leaks are reported.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=8:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

commands=("Move Down" "Move Up" "Move Left" "Move Right" "Move Down and Left" "Move Down and Right"
          "Move Up and Left" "Move Up and Right" "Rest" "Go Upstairs" "Go Downstairs" "Pick up" "Apply"
          "Wield" "Drop" "Dance" "Look" "Zap" "Thing" "Show Inventory" "Show Next Message"
          "Show Previous Message")
answers=(a b c d e f g h i j k l m n space escape)

# A script of n random entries (no Quit: the game would end), starting a game first.
script() {
    local n=$1
    echo "Show Next Message"
    echo "Show Next Message"

    for ((i = 0; i < n; i++)); do
        if ((RANDOM % 5 == 0)); then
            echo "choose ${answers[RANDOM % ${#answers[@]}]}"
        else
            echo "${commands[RANDOM % ${#commands[@]}]}"
        fi
    done
}

# Runs one script; prints the peak memory in kilobytes; fails on any trouble.
play() {
    local seed=$1 file=$2
    /usr/bin/time -f "%M" -o "$work/peak.txt" "$replay" --seed "$seed" --home "$HOME" --commands "$file" \
        > "$work/out.txt" 2> "$work/err.txt"
    local status=$?

    if [ $status -ne 0 ] || grep -qE 'runtime error|ERROR: (Address|Leak)Sanitizer|SUMMARY: ' "$work/err.txt"; then
        cp "$file" "$work/../soak-failed.replay" 2>/dev/null
        head -n 40 "$work/err.txt"
        echo "FAIL: seed $seed exited with $status or a sanitizer spoke (script kept as $(dirname "$work")/soak-failed.replay)"
        exit 1
    fi

    tail -n 1 "$work/peak.txt"
}

end=$((SECONDS + seconds))
runs=0
played=0
worst=0

while [ $SECONDS -lt $end ]; do
    seed=$RANDOM
    RANDOM=$seed
    script "$length" > "$work/short.replay"
    short=$(play "$seed" "$work/short.replay") || { echo "$short"; exit 1; }
    rm -rf "$HOME/.config"

    # The same game played on four times as long.
    RANDOM=$seed
    script $((length * 4)) > "$work/long.replay"
    long=$(play "$seed" "$work/long.replay") || { echo "$long"; exit 1; }
    rm -rf "$HOME/.config"

    runs=$((runs + 2))
    played=$((played + length * 5))
    growth=$((long - short))
    ((growth > worst)) && worst=$growth

    # Flat: a few megabytes of caches may differ, a leak per command would not stay under this.
    if ((long > short + short / 4 + 20000)); then
        echo "FAIL: seed $seed needed $short kB for $length commands but $long kB for $((length * 4))"
        exit 1
    fi
done

echo "PASS: $runs runs, $played random commands, no sanitizer report; memory flat (largest growth from a short to a four times longer run: $worst kB)"
