#!/bin/sh
# The layering check itself: a small tree with one include of each forbidden sort must fail
# with each named, and the same tree without them must pass.
#   check-layers-test.sh CHECK_SCRIPT
check="${1:?usage: check-layers-test.sh CHECK_SCRIPT}"
tree=$(mktemp -d) || exit 1
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree/engine" "$tree/entities" "$tree/records" "$tree/resources"
printf '#include "entities/Item.h"\n#include <juce_core/juce_core.h>\n' > "$tree/engine/Fine.h"

if ! sh "$check" "$tree" > /dev/null; then
    echo "FAIL: a tree of allowed includes did not pass"
    exit 1
fi

echo '#include "app/MainPanel.h"' > "$tree/engine/Up.h"
echo '#include <juce_gui_basics/juce_gui_basics.h>' > "$tree/entities/Window.h"
echo '#include "Loose.h"' > "$tree/resources/Loose.h"
echo '#include "records/CounterManager.h"' > "$tree/resources/Sideways.h"

output=$(sh "$check" "$tree")

if [ $? -eq 0 ]; then
    echo "FAIL: forbidden includes passed the check"
    exit 1
fi

for expected in '"app/MainPanel.h"' 'module juce_gui_basics' '"Loose.h"' '"records/CounterManager.h"'; do
    if ! echo "$output" | grep -qF "$expected"; then
        echo "FAIL: the check did not name $expected"
        echo "$output"
        exit 1
    fi
done

echo "PASS: the layering check names every forbidden include"
