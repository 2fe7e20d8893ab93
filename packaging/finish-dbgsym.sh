#!/bin/sh
# Finishes the debug symbols' package that CPack makes (vusko-dbgsym_*.ddeb) as Debian's own
# tools make theirs: CPack (3.25) lists the symbols in md5sums by the absolute path of its own
# staging folder, which names no file of the package and differs from one build folder to the
# next, and it leaves the package without its documentation folder. Here md5sums names the files
# as installed, the symbols file is not executable, /usr/share/doc/vusko-dbgsym is a link to
# vusko's (whose copyright and change log are those of this package too, as it depends on that
# exact version), and every file carries the time of SOURCE_DATE_EPOCH.
#
#   finish-dbgsym.sh PACKAGE_DIR        (SOURCE_DATE_EPOCH set, as with-commit-date.sh sets it)
set -eu
packages=${1:?usage: finish-dbgsym.sh PACKAGE_DIR}
: "${SOURCE_DATE_EPOCH:?SOURCE_DATE_EPOCH must be set (with-commit-date.sh)}"

for ddeb in "$packages"/*.ddeb; do
    [ -f "$ddeb" ] || continue
    tree=$(mktemp -d "${TMPDIR:-/tmp}/vusko-dbgsym.XXXXXX")
    dpkg-deb -R "$ddeb" "$tree/root"
    (
        cd "$tree/root"
        find usr -type f -name '*.debug' -exec chmod 0644 {} +
        package=$(sed -n 's/^Package: //p' DEBIAN/control)
        parent=${package%-dbgsym}
        mkdir -p usr/share/doc
        ln -sfn "$parent" "usr/share/doc/$package"
        find usr -type f | LC_ALL=C sort | xargs md5sum > DEBIAN/md5sums
        chmod 0644 DEBIAN/md5sums DEBIAN/control
        find . -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
    )
    dpkg-deb --root-owner-group -Zxz --build "$tree/root" "$ddeb" > /dev/null
    rm -rf "$tree"
done
