#!/usr/bin/env bash
# Starts the game where no display answers: each time it says so in one line
# naming the display and ends with status 1, with no abort.
set -euo pipefail
game=$1
source "$(dirname "$0")/../../scripts/private-display.sh"
scratch=$(mktemp -d)
run_at_exit rm -rf -- "$scratch"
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

# One case: what the line must name, then the settings the game starts with.
try_case() {
    local named=$1 status=0
    shift
    env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$scratch" \
        "$@" "$game" >"$scratch/out" 2>"$scratch/errors" </dev/null || status=$?
    local what="with $*"
    ((status == 1)) || fail "$what: status $status, not 1: $(<"$scratch/errors")"
    local lines
    lines=$(wc -l <"$scratch/errors")
    ((lines == 1)) || fail "$what: $lines lines on standard error, not one: $(<"$scratch/errors")"
    [[ $(<"$scratch/errors") == *"$named"* ]] || fail "$what: the line does not name $named: $(<"$scratch/errors")"
    echo "$what: status 1, $(<"$scratch/errors")"
}

try_case "$unreachable" DISPLAY="$unreachable"
try_case "$unreachable" DISPLAY="$unreachable" QT_QPA_PLATFORM=xcb
try_case "DISPLAY is not set" DISPLAY=
