#!/bin/bash
# Runs the fuzz targets side by side at the lowest priority, each until it has used SECONDS of
# CPU time (not of the clock: on a shared machine the clock says little), and prints what each
# did and the coverage it reached. Builds them first (clang, libFuzzer, address and
# undefined-behaviour sanitizers) when BUILD_DIR lacks one. Needs Debian's clang and
# libclang-rt-14-dev (libFuzzer) besides what tools/install-deps.sh installs.
#
#   fuzz/run.sh SECONDS [BUILD_DIR [TARGET...]]     (BUILD_DIR defaults to build-fuzz beside fuzz/;
#                                                    every target by default)
#
# The targets: LevelFile (a level file through the whole game: slow), LevelReader (the same file
# through the level reader alone: fast), KeyMappings, HighScore, WindowSettings and Recording (a
# recording read and played through a real game panel).
#
# Each target starts from its committed corpus (fuzz/corpus/<Target>) and keeps what it finds
# in BUILD_DIR/fuzz-work/<Target>: corpus/ grows, found/ gets every crash, hang or leak as a
# file, and log.txt the fuzzer's own report. A file in found/ is a reproducer: add it to
# fuzz/corpus/<Target>/ as repro-<what>, mend the fault, and the ordinary build's test
# FuzzCorpus<Target> replays it from then on.
set -eu

seconds=${1:?usage: fuzz/run.sh SECONDS [BUILD_DIR [TARGET...]]}
here=$(cd "$(dirname "$0")" && pwd)
build=${2:-$here/../build-fuzz}
mkdir -p "$build"
build=$(cd "$build" && pwd) # each fuzzer runs in a folder of its own
shift $(($# < 2 ? $# : 2))
targets=${*:-LevelFile LevelReader KeyMappings HighScore WindowSettings Recording}

missing=""
for target in $targets; do
    [ -x "$build/fuzz/Fuzz$target" ] || missing="$missing Fuzz$target"
done

if [ -n "$missing" ]; then
    CC=clang CXX=clang++ cmake -S "$here/.." -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVUSKO_FUZZ=ON -DVUSKO_BENCHMARKS=OFF -DBUILD_TESTING=OFF >/dev/null
    # shellcheck disable=SC2086
    nice -n 19 cmake --build "$build" --target $missing -j2
fi

work="$build/fuzz-work"

maxLength() {
    case "$1" in
        LevelFile | LevelReader) echo 16384 ;; # a busy level is a few kilobytes
        KeyMappings) echo 4096 ;;
        HighScore) echo 8192 ;;                # room for a name longer than the longest one read
        WindowSettings) echo 4096 ;;           # the reader's own limit
        Recording) echo 8192 ;;                # a few hundred entries, as the target plays
    esac
}

# The CPU time a process has used so far, in whole seconds.
cpuSeconds() {
    local ticks
    ticks=$(awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null) || return 1
    echo $((ticks / $(getconf CLK_TCK)))
}

# The time-out is generous because the machines these run on are shared: an input that takes a
# second alone can take ten when every core is busy. A real hang runs for ever and is caught.
# libFuzzer stops on SIGINT as at the end of its time, with its final figures.
for target in $targets; do
    mkdir -p "$work/$target/corpus" "$work/$target/found"
    rm -f "$work/$target/status"
    (
        cd "$work/$target"
        nice -n 19 "$build/fuzz/Fuzz$target" corpus "$here/corpus/$target" \
            -max_total_time=$((seconds * 20)) -timeout=120 -rss_limit_mb=2048 -max_len="$(maxLength "$target")" \
            -artifact_prefix=found/ -print_final_stats=1 >log.txt 2>&1 &
        fuzzer=$!
        while kill -0 "$fuzzer" 2>/dev/null; do
            used=$(cpuSeconds "$fuzzer" || echo 0)
            [ "$used" -ge "$seconds" ] && kill -INT "$fuzzer" 2>/dev/null
            sleep 5
        done
        code=0
        wait "$fuzzer" || code=$?
        echo "$code" >status
    ) &
done

wait

failed=0

for target in $targets; do
    log="$work/$target/log.txt"
    status=$(cat "$work/$target/status" 2>/dev/null || echo "?")
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    speed=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1 || echo "?")
    corpus=$(ls "$work/$target/corpus" | wc -l)
    # A slow unit is only reported: on a busy shared machine any input can take seconds.
    found=$(ls "$work/$target/found" | grep -vc '^slow-unit-' || true)
    slow=$(ls "$work/$target/found" | grep -c '^slow-unit-' || true)
    echo "$target: exit $status, $runs runs ($speed/s), coverage $coverage (edges, features), corpus $corpus new files, $found found, $slow slow"

    # 72 is libFuzzer's exit after SIGINT: the CPU time was used up.
    if { [ "$status" != 0 ] && [ "$status" != 72 ]; } || [ "$found" != 0 ]; then
        failed=1
        grep -m 5 -E 'ERROR|SUMMARY|invariant|runtime error' "$log" || true
    fi
done

exit $failed
