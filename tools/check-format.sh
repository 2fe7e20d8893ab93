#!/bin/sh
# Every tracked .cpp and .h file is formatted as .clang-format says (Debian's clang-format;
# tools/install-deps.sh installs it). Hand-aligned tables are fenced with
# "// clang-format off" and "// clang-format on". To mend a file: clang-format -i FILE.
#   check-format.sh SOURCE_DIR
cd "${1:?usage: check-format.sh SOURCE_DIR}" || exit 1

if ! command -v clang-format > /dev/null; then
    echo "FAIL: clang-format is not installed (sh tools/install-deps.sh installs it)"
    exit 1
fi

if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    files=$(git ls-files '*.cpp' '*.h')
else
    files=$(find app engine entities records resources harness tools tests bench -name '*.cpp' -o -name '*.h' | sort)
fi

bad=""
for file in $files; do
    [ -f "$file" ] || continue
    if ! clang-format --dry-run --Werror "$file" > /dev/null 2>&1; then
        bad="$bad $file"
    fi
done

if [ -n "$bad" ]; then
    echo "FAIL: not formatted as .clang-format says (clang-format -i FILE mends it):"
    for file in $bad; do
        echo "  $file"
    done
    exit 1
fi

echo "PASS: every tracked source file is formatted"
