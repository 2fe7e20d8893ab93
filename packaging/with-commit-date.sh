#!/bin/sh
# Runs a command with SOURCE_DATE_EPOCH set to the time of the source tree's last commit (or,
# outside git, to the date of the package's change log), unless it is set already: the
# compiler's __DATE__ and __TIME__ and the package's file times then come from the source, not
# from the day of the build.
#
#   with-commit-date.sh SOURCE_DIR COMMAND [ARGUMENT...]
source=${1:?usage: with-commit-date.sh SOURCE_DIR COMMAND [ARGUMENT...]}
shift

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct 2> /dev/null)
    [ -n "$SOURCE_DATE_EPOCH" ] || SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$source/packaging/changelog" -S Timestamp)
    export SOURCE_DATE_EPOCH
fi

exec "$@"
