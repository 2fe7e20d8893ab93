#!/bin/sh
# The layering check itself: a small tree with one include of each forbidden sort (a climb from
# each layer to the one above it, app/ from below, a GUI module below app/, a loose name) must
# fail with each named, and the same tree with only downward includes must pass.
#   check-layers-test.sh CHECK_SCRIPT
check="${1:?usage: check-layers-test.sh CHECK_SCRIPT}"
tree=$(mktemp -d) || exit 1
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree/entities" "$tree/engine" "$tree/core" "$tree/records" "$tree/resources"
printf '#include "engine/Item.h"\n#include "core/MessageLog.h"\n#include <juce_graphics/juce_graphics.h>\n' > "$tree/entities/Fine.h"
printf '#include "core/GameRandom.h"\n#include "records/UserFolder.h"\n#include "resources/Pictures.h"\n' > "$tree/engine/Fine.h"
printf '#include "records/UserFolder.h"\n#include <juce_core/juce_core.h>\n' > "$tree/core/Fine.h"

if ! sh "$check" "$tree" > /dev/null; then
    echo "FAIL: a tree of downward includes did not pass"
    sh "$check" "$tree"
    exit 1
fi

echo '#include "entities/items/Drinks.h"' > "$tree/engine/ClimbToContent.h"
echo '#include "engine/Level.h"' > "$tree/core/ClimbToEngine.h"
echo '#include "core/CounterManager.h"' > "$tree/records/ClimbToCore.h"
echo '#include "records/UserFolder.h"' > "$tree/resources/ClimbToRecords.h"
echo '#include "app/MainPanel.h"' > "$tree/entities/Up.h"
echo '#include <juce_gui_basics/juce_gui_basics.h>' > "$tree/engine/Window.h"
echo '#include "Loose.h"' > "$tree/resources/Loose.h"

output=$(sh "$check" "$tree")

if [ $? -eq 0 ]; then
    echo "FAIL: forbidden includes passed the check"
    exit 1
fi

for expected in '"entities/items/Drinks.h"' '"engine/Level.h"' '"core/CounterManager.h"' '"records/UserFolder.h"' \
    '"app/MainPanel.h"' 'module juce_gui_basics' '"Loose.h"'; do
    if ! echo "$output" | grep -qF "$expected"; then
        echo "FAIL: the check did not name $expected"
        echo "$output"
        exit 1
    fi
done

echo "PASS: the layering check names every climb and every forbidden include"
