#!/bin/sh
# Writes every golden file anew from the game as it is now, then shows which of them changed.
# Run it after a deliberate change to what a seeded game does or says (a new kind of item,
# creature or scenery moves every later random draw, so both goldens change), read the diff,
# and commit the goldens with the change.
#   update-goldens.sh [BUILD_DIR]   (from the source folder; BUILD_DIR defaults to build)
#
# The goldens:
#   tools/e2e/golden.expected          what the replay tool shows for tools/e2e/golden.replay
#                                      with seed 29 (checked by GoldenReplay)
#   tests/app/golden/death-record.txt  the record of a seeded death, word for word (checked by
#                                      RecordedGameTest.ADeathIsRecordedAndReplaysToTheSameEnd)
set -eu

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
goldens="tools/e2e/golden.expected tests/app/golden/death-record.txt"

cd "$source_dir"
nice -n 10 cmake --build "$build" -j2 --target VuskoReplay VuskoTests

bash tools/e2e/golden.sh --update "$build/tools/VuskoReplay"

home=$(mktemp -d "${TMPDIR:-/tmp}/vusko-goldens.XXXXXX")
trap 'rm -rf "$home"' EXIT
HOME="$home" DISPLAY=:65535 VUSKO_WRITE_GOLDEN=1 "$build/tests/VuskoTests" \
    --gtest_filter=RecordedGameTest.ADeathIsRecordedAndReplaysToTheSameEnd > "$home/out.txt" 2>&1 \
    || { cat "$home/out.txt"; echo "FAIL: the death record's test failed while writing its golden"; exit 1; }
echo "death-record.txt written"

# shellcheck disable=SC2086 # the list is split on purpose
if git diff --quiet -- $goldens; then
    echo "No golden changed."
else
    git diff --stat -- $goldens
fi
