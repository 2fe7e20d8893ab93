#!/bin/bash
# The program's command line, before any window: --help and --version print and end, a start
# without a screen says so in one line and ends with status 1, and a word it does not know is
# refused. In every case nothing is written to the (fresh, temporary) HOME.
#
#   command-line.sh GAME_BINARY
set -u
game=${1:?usage: command-line.sh GAME_BINARY}

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

[ -x "$game" ] || fail "no game binary at $game"
work=$(mktemp -d "${TMPDIR:-/tmp}/vusko-command-line.XXXXXX") || fail "no temporary folder"
trap 'rm -rf "$work"' EXIT

help="Usage: vusko [--help | --version]
Climb down fifty levels to the engine at the planet's core: a turn-based
dungeon game in one window.

  -h, --help     show this help and exit
      --version  show the version and exit

With no options the game opens its window. See vusko(6) for the keys and
the files it keeps."

# A display number nobody serves: the options must be answered without one, and a start must
# find it cannot be opened.
nowhere=:65535

# clang-format off
# name         | arguments     | DISPLAY  | status | standard output | standard error
cases=(
  "version     | --version     | $nowhere | 0 | Vusko 0.10 | "
  "help        | --help        | $nowhere | 0 | (help) | "
  "short-help  | -h            | (unset)  | 0 | (help) | "
  "no-display  |               | (unset)  | 1 |  | Vusko: no display to open the window on (DISPLAY is not set)"
  "unreachable |               | $nowhere | 1 |  | Vusko: cannot open the display \"$nowhere\" to show the window on"
  "unknown     | --fullscreen  | $nowhere | 2 |  | vusko: unknown argument '--fullscreen'
Try 'vusko --help'."
)
# clang-format on

trim()
{
    local text=$1
    text=${text#"${text%%[![:space:]]*}"}
    printf '%s' "${text%"${text##*[![:space:]]}"}"
}

for row in "${cases[@]}"; do
    IFS='|' read -r -d '' name arguments display status out err <<< "$row"
    name=$(trim "$name")
    arguments=$(trim "$arguments")
    display=$(trim "$display")
    status=$(trim "$status")
    out=$(trim "$out")
    err=$(trim "$err")
    [ "$out" != "(help)" ] || out=$help

    home=$work/$name
    mkdir -p "$home"
    environment=(env -u XDG_CONFIG_HOME -u WAYLAND_DISPLAY)
    if [ "$display" = "(unset)" ]; then
        environment+=(-u DISPLAY HOME="$home")
    else
        environment+=(HOME="$home" DISPLAY="$display")
    fi

    # shellcheck disable=SC2086
    timeout 30 "${environment[@]}" "$game" $arguments > "$work/$name.out" 2> "$work/$name.err"
    got=$?

    [ $got -ne 124 ] || fail "$name: the program was still running after 30 s"
    [ $got -lt 128 ] || fail "$name: the program died of signal $((got - 128)): $(cat "$work/$name.err")"
    [ "$got" = "$status" ] || fail "$name: exit status $got, not $status (stderr: $(cat "$work/$name.err"))"
    [ "$(cat "$work/$name.out")" = "$out" ] || fail "$name: standard output is
$(cat "$work/$name.out")
not
$out"
    [ "$(cat "$work/$name.err")" = "$err" ] || fail "$name: standard error is
$(cat "$work/$name.err")
not
$err"
    left=$(find "$home" -mindepth 1)
    [ -z "$left" ] || fail "$name: the program made files in HOME: $left"
    echo "ok: $name (status $got)"
done

echo "PASS: ${#cases[@]} command lines"
