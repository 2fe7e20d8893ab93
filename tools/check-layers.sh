#!/bin/sh
# The game's layers depend one way: app/ may use engine/, entities/, records/ and resources/,
# but none of those may include anything from app/.
#   check-layers.sh SOURCE_DIR
cd "${1:?usage: check-layers.sh SOURCE_DIR}" || exit 1

found=$(grep -rn '#include "app/' engine entities records resources)

if [ -n "$found" ]; then
    echo "FAIL: a layer below app/ includes app/:"
    echo "$found"
    exit 1
fi

echo "PASS: nothing below app/ includes it"
