#!/bin/sh
# The game's layers depend one way, downwards, with no circle between folders:
#
#   app/        the window, the game component, the overlays, the look (may include anything)
#   entities/   the content: every kind, the theme rows, the special levels
#   engine/     the rules and their abstractions: items, creatures, scenery, the registries, the
#               level and its store, the turn
#   core/       the process-wide services: messages, the random source, the clock, the counters
#   records/    the user folder's files, read as untrusted and replaced atomically
#   resources/  the built-in pictures and the palette
#
# Each folder below app/ may include only itself, the folders below it and the framework modules
# written down here; nothing includes app/, and nothing below app/ opens a window.
#   check-layers.sh SOURCE_DIR
cd "${1:?usage: check-layers.sh SOURCE_DIR}" || exit 1

# folder      the project folders (or generated headers)      the framework modules its files may include
#             its files may include
rules="
entities      entities engine core records resources           juce_core juce_graphics
engine        engine core records resources                    juce_core juce_graphics
core          core records                                     juce_core juce_graphics
records       records                                          juce_core
resources     resources VuskoPictures.h                        juce_core juce_graphics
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

echo "PASS: below app/ every folder includes only itself and the layers below it, and nothing includes app/"
