#!/bin/sh
# The game's layers depend one way. app/ may use everything below it; below app/, each folder may
# include only the folders and framework modules written down here, and nothing includes app/.
# The engine, the kinds and the pictures never open a window: no juce_gui_* module below app/
# except in records/, whose name entry and achievements are components that app/ shows.
#   check-layers.sh SOURCE_DIR
cd "${1:?usage: check-layers.sh SOURCE_DIR}" || exit 1

# folder      the project folders (or generated headers)    the framework modules its files may include
#             its files may include
rules="
engine        engine entities records                        juce_core juce_graphics
entities      engine entities records resources              juce_core juce_graphics
records       engine entities records resources              juce_core juce_graphics juce_gui_basics
resources     resources VuskoPictures.h                      juce_core juce_graphics
"

report=$(mktemp) || exit 1
trap 'rm -f "$report"' EXIT

echo "$rules" | while read -r folder allowed; do
    [ -z "$folder" ] && continue
    [ -d "$folder" ] || continue

    folders=$(echo "$allowed" | tr ' ' '\n' | grep -v '^juce_')
    modules=$(echo "$allowed" | tr ' ' '\n' | grep '^juce_')

    # Quoted includes name a project folder first: "engine/GameEngine.h".
    grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$folder" | while IFS= read -r line; do
        target=$(echo "$line" | sed -E 's/.*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/')
        top=${target%%/*}
        if ! echo "$folders" | grep -qxF "$top"; then
            echo "FAIL: $folder/ may not include \"$target\": $line"
        fi
    done

    # Framework modules come in angle brackets: <juce_core/juce_core.h>.
    grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<juce_' "$folder" | while IFS= read -r line; do
        module=$(echo "$line" | sed -E 's/.*<(juce_[a-z_]+).*/\1/')
        if ! echo "$modules" | grep -qx "$module"; then
            echo "FAIL: $folder/ may not include the module $module: $line"
        fi
    done
done > "$report" 2>&1

if [ -s "$report" ]; then
    cat "$report"
    exit 1
fi

echo "PASS: below app/ every folder includes only what its layer allows, and nothing includes app/"
