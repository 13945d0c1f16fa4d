#!/usr/bin/env bash
# Starts the game where it cannot show a window: a display that does not
# answer, one whose server refuses it, a window system that is not there, a
# scale below zero. Each time it ends with status 1 and one line naming what
# was really tried, Qt's command-line options over the environment; no abort.
# The scripts' own question to a display names the first two as the game does.
set -euo pipefail
game=$1
source "$(dirname "$0")/../../scripts/private-display.sh"
make_temp_folder scratch start-on-unreachable-display.XXXXXX
ulimit -c 0

fail() {
    echo "start-on-unreachable-display: $*" >&2
    exit 1
}

# A display number no server holds: no socket, no lock, no answer.
unreachable=""
for number in $(seq 4000 4100); do
    if [[ ! -e /tmp/.X11-unix/X$number && ! -e /tmp/.X$number-lock ]] && ! display_answers ":$number"; then
        unreachable=:$number
        break
    fi
done
[[ -n $unreachable ]] || fail "found no free display number to try"

# A server that answers and refuses every client: none has its one cookie, a
# random one written as an authority file's entry for any display. It
# reports its number once it accepts connections.
{
    printf '\xff\xff\x00\x00\x00\x00\x00\x12MIT-MAGIC-COOKIE-1\x00\x10'
    head -c 16 /dev/urandom
} >"$scratch/cookie"
: >"$scratch/number"
# Like the private display, it ends with the script however the script ends.
orphan_guard=()
command -v setpriv >/dev/null && orphan_guard=(setpriv --pdeathsig TERM)
setsid "${orphan_guard[@]}" Xvfb -displayfd 3 -auth "$scratch/cookie" -nolisten tcp 3>"$scratch/number" 2>/dev/null </dev/null &
refusing_pid=$!
run_at_exit stop_process "$refusing_pid"
for ((tries = 100; tries > 0; tries--)); do
    read -r number <"$scratch/number" && [[ $number =~ ^[0-9]+$ ]] && break
    process_running "$refusing_pid" || fail "Xvfb ended at start-up"
    sleep 0.1
done
((tries > 0)) || fail "Xvfb did not report a display within 10 s"
refusing=:$number

# One case: the line expected after "karuta: cannot show a window: ", then
# the settings, then "--" and the game's arguments, or "--nameless" for a
# start with an empty argument list, no name of its own among them. Only the
# refusing server's own reason, which the X client library prints itself,
# may come before it.
try_case() {
    local expected=$1 settings=() start=("$game") status=0
    shift
    while (($# > 0)) && [[ $1 != -- && $1 != --nameless ]]; do
        settings+=("$1")
        shift
    done
    local what="with ${settings[*]} ${*:2}"
    # Linux hands such a start one empty argument in place of none; either
    # way the game has no name of its own.
    if [[ $1 == --nameless ]]; then
        start=(perl -e 'exec { $ARGV[0] } () or die "cannot start $ARGV[0]: $!\n"' "$game")
        what+="and an empty argument list"
    fi
    shift
    env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE XAUTHORITY=/dev/null \
        XDG_RUNTIME_DIR="$scratch" "${settings[@]}" timeout 30 "${start[@]}" "$@" \
        >/dev/null 2>"$scratch/errors" </dev/null || status=$?
    local errors
    errors=$(<"$scratch/errors")
    ((status == 1)) || fail "$what: status $status, not 1: $errors"
    [[ $(tail -n 1 "$scratch/errors") == "karuta: cannot show a window: $expected" ]] ||
        fail "$what: the line is not \"$expected\": $errors"
    local before allowed=0
    before=$(head -n -1 "$scratch/errors" | grep -c . || true)
    [[ $expected == *refused* ]] && allowed=1
    ((before <= allowed)) || fail "$what: $before lines before the line: $errors"
    echo "$what: $errors"
}

# run-game.sh asks a display first, and says why it plays elsewhere in the
# game's own words.
for row in "$unreachable|does not answer" "$refusing|refused the connection"; do
    display_fault=""
    ! XAUTHORITY=/dev/null display_answers "${row%%|*}" && [[ $display_fault == "${row#*|}" ]] ||
        fail "run-game's question: display ${row%%|*} ${display_fault:-answers}, not: ${row#*|}"
    echo "run-game's question: display ${row%%|*} $display_fault"
done

no_answer="display \"$unreachable\" does not answer"
wayland="the window system \"wayland\" did not start"
try_case "$no_answer" DISPLAY="$unreachable" --
try_case "$no_answer" DISPLAY="$unreachable" QT_QPA_PLATFORM=xcb --
try_case "$no_answer" DISPLAY="$unreachable" --nameless
try_case "no display (DISPLAY is not set)" DISPLAY= --
try_case "display \"$refusing\" refused the connection" DISPLAY="$refusing" --
try_case "$no_answer" DISPLAY="$refusing" -- -display "$unreachable"
try_case "$no_answer" DISPLAY="$unreachable" QT_QPA_PLATFORM=offscreen -- -platform xcb
try_case "$wayland" DISPLAY="$refusing" -- -platform wayland
try_case "$wayland, and $no_answer" DISPLAY="$unreachable" QT_QPA_PLATFORM="wayland;xcb" --
try_case "the scale factor QT_SCALE_FACTOR=-1 is below zero" DISPLAY="$refusing" QT_SCALE_FACTOR=-1 --
