#!/bin/bash
# The inner half of package-e2e.sh, run as root inside a fresh Debian 12 root from the source tree
# (fresh-debian.sh's clone): installs the package with apt, checks that its files are in the
# standard places and that what the game opens while running came with it, starts the installed
# game on a virtual X server until it shows its title picture, then removes the package and checks
# that only the player's own folder is left.
#
#   packaging/e2e-installed.sh PACKAGE.deb ARTEFACTS
#
# Only apt, the package and an X server (Xvfb) are used to run the game; the pictures are compared
# with ImageMagick, installed after the game has run, so that nothing the game needs can arrive
# with a test tool unnoticed.
set -u
deb=${1:?usage: e2e-installed.sh PACKAGE.deb ARTEFACTS}
artefacts=${2:?usage: e2e-installed.sh PACKAGE.deb ARTEFACTS}
id=org.vusko.vusko
export DEBIAN_FRONTEND=noninteractive
xvfbPid=""
gamePid=""
work=$(mktemp -d /tmp/vusko-e2e.XXXXXX)

cleanUp()
{
    for pid in $gamePid $xvfbPid; do
        kill "$pid" 2> /dev/null && wait "$pid" 2> /dev/null
    done
    rm -rf "$work"
}
trap cleanUp EXIT

fail()
{
    echo "FAIL (installed package): $*" >&2
    exit 1
}

step()
{
    echo "--- $*"
}

mkdir -p "$artefacts" || fail "cannot make $artefacts"

step "installing $(basename "$deb") with apt"
apt-get update -qq > "$work/apt.log" 2>&1 || fail "apt-get update failed: $(tail "$work/apt.log")"
apt-get install -y -qq "$deb" > "$work/apt.log" 2>&1 || fail "apt-get install failed: $(tail -n 20 "$work/apt.log")"
dpkg-query -W -f='${Status}\n' vusko | grep -q 'install ok installed' || fail "vusko is not installed"
echo "apt brought: $(grep -o 'Setting up [^ ]*' "$work/apt.log" | cut -d' ' -f3 | tr '\n' ' ')"
echo "Depends: $(dpkg-query -W -f='${Depends}' vusko)"

step "the files in their standard places"
for file in /usr/games/vusko /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
    /usr/share/man/man6/vusko.6.gz /usr/share/doc/vusko/copyright; do
    [ -f "$file" ] || fail "$file is missing"
done
for size in 16 32 48 64 128 256; do
    [ -f "/usr/share/icons/hicolor/${size}x$size/apps/$id.png" ] || fail "the ${size}x$size icon is missing"
done
[ "$(command -v vusko)" = /usr/games/vusko ] || fail "vusko is not found on the PATH ($PATH)"
dpkg -L vusko > "$work/files"
echo "$(grep -c . "$work/files") paths, of them: $(grep -E '^/usr/(games|share/(applications|metainfo|icons/hicolor/[^/]*/apps|man/man6|doc/vusko))/.' "$work/files" | tr '\n' ' ')"

step "what the game needs while running came with the package"
missing=$(ldd /usr/games/vusko | grep 'not found')
[ -z "$missing" ] || fail "libraries the game links are missing: $missing"
for library in libX11.so.6 libXext.so.6; do
    ldconfig -p | grep -q "^[[:space:]]*$library " || fail "$library, without which the game opens no window, is not installed"
done
[ -f /etc/fonts/fonts.conf ] || fail "there is no /etc/fonts/fonts.conf, through which the game finds its fonts"
fonts=$(find /usr/share/fonts -name '*.ttf' | wc -l)
[ "$fonts" -gt 0 ] || fail "no font is installed"
echo "ok: every linked library, libX11, libXext, fonts.conf and $fonts fonts"

step "starting vusko on a virtual X server"
apt-get install -y -qq --no-install-recommends xvfb > "$work/apt.log" 2>&1 || fail "cannot install Xvfb: $(tail "$work/apt.log")"
export HOME=/root/player
rm -rf "$HOME" && mkdir -p "$HOME"
mkdir -p "$work/fb"
# The screen is the window's size, so the window (centred, without a window manager to frame it)
# covers it exactly; Xvfb keeps its screen as a file that can be copied at any moment.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -fbdir "$work/fb" 3> "$work/display" > "$work/xvfb.log" 2>&1 &
xvfbPid=$!
for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfbPid" 2> /dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb named no display within 10 s"
export DISPLAY=":$(head -n 1 "$work/display")"

vusko > "$work/game.log" 2>&1 &
gamePid=$!
# A copy of the screen every second for 12 seconds; the game must keep running all the while.
for n in $(seq -w 1 12); do
    sleep 1
    kill -0 "$gamePid" 2> /dev/null || fail "vusko ended after $n s: $(tail -n 20 "$work/game.log")"
    cp "$work/fb/Xvfb_screen0" "$work/shot-$n.xwd" || fail "cannot copy the screen"
done
[ -f "$HOME/.config/.Vusko/Keys.mappings" ] || fail "the game wrote no $HOME/.config/.Vusko/Keys.mappings at its start"
kill "$gamePid"
wait "$gamePid" 2> /dev/null
gamePid=""
kill "$xvfbPid"
wait "$xvfbPid" 2> /dev/null
xvfbPid=""
echo "vusko ran for 12 s and wrote its key mappings to $HOME/.config/.Vusko"

step "the screen shows the title picture"
apt-get install -y -qq --no-install-recommends imagemagick > "$work/apt.log" 2>&1 || fail "cannot install ImageMagick: $(tail "$work/apt.log")"
# The title picture fills the top of the window, down to the status panel's outline on its last row.
convert resources/title.png -alpha off -crop 800x512+0+0 +repage "$work/title.png" || fail "cannot read resources/title.png"
shown=""
for shot in "$work"/shot-*.xwd; do
    convert "xwd:$shot" -alpha off "${shot%.xwd}.png" || fail "cannot read the screen copy $shot"
    convert "${shot%.xwd}.png" -crop 800x512+0+0 +repage "$work/top.png"
    differing=$(compare -metric AE "$work/top.png" "$work/title.png" null: 2>&1)
    if [ "$differing" = 0 ]; then
        shown=${shot%.xwd}.png
        break
    fi
done
cp "$(ls "$work"/shot-*.png | tail -n 1)" "$artefacts/installed-last.png"
[ -n "$shown" ] || fail "no screen copy showed the title picture (the last differed in $differing pixels; see $artefacts/installed-last.png)"
cp "$shown" "$artefacts/installed-title.png"
echo "ok: $(basename "$shown" .png) shows the title picture exactly (kept as installed-title.png)"

step "removing the package"
apt-get remove --purge -y -qq vusko > "$work/apt.log" 2>&1 || fail "apt-get remove failed: $(tail "$work/apt.log")"
dpkg-query -W -f='${Status}\n' vusko 2> /dev/null | grep -q 'installed' && fail "vusko is still installed"
left=""
while read -r path; do
    if [ -d "$path" ]; then
        # A folder stays only while it holds something, or belongs to another package too
        # (/usr/games is the base system's).
        [ -z "$(ls -A "$path")" ] && ! dpkg -S "$path" > /dev/null 2>&1 && left="$left $path"
    elif [ -e "$path" ] || [ -L "$path" ]; then
        left="$left $path"
    fi
done < "$work/files"
[ -z "$left" ] || fail "removing the package left behind:$left"
[ ! -e /usr/share/doc/vusko ] || fail "removing the package left /usr/share/doc/vusko"
[ -f "$HOME/.config/.Vusko/Keys.mappings" ] || fail "removing the package took the player's folder"
echo "ok: nothing of the package is left; the player's folder $HOME/.config/.Vusko stays"

echo "PASS: installed with apt, the game started to its title, removed without a trace"
