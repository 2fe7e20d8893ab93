#!/bin/sh
# Puts together what the Windows game ships, in STAGE: the program stripped of its symbols, the
# licence and a short note with Windows' line ends, and the licences of the libraries in it.
#
#   stage.sh STAGE PROGRAM STRIP LICENSE README LICENCES_DIR
set -eu
stage=$1 program=$2 strip=$3 licence=$4 readme=$5 licences=$6
rm -rf "$stage"
mkdir -p "$stage/licences"
"$strip" -o "$stage/Vusko.exe" "$program"
sed 's/$/\r/' "$licence" > "$stage/LICENSE.txt"
sed 's/$/\r/' "$readme" > "$stage/README.txt"
for file in "$licences"/*.txt; do
    sed 's/\r*$/\r/' "$file" > "$stage/licences/$(basename "$file")"
done
