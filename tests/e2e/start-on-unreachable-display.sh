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

# Each case: what the line must name, then the environment the game starts in.
cases=(
    "$unreachable" "DISPLAY=$unreachable"
    "$unreachable" "DISPLAY=$unreachable QT_QPA_PLATFORM=xcb"
    "DISPLAY is not set" "DISPLAY="
)
for ((index = 0; index < ${#cases[@]}; index += 2)); do
    named=${cases[index]}
    read -r -a settings <<<"${cases[index + 1]}"
    status=0
    env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$scratch" \
        "${settings[@]}" "$game" >"$scratch/out" 2>"$scratch/errors" </dev/null || status=$?
    what="with ${settings[*]}"
    ((status == 1)) || fail "$what: status $status, not 1: $(<"$scratch/errors")"
    lines=$(wc -l <"$scratch/errors")
    ((lines == 1)) || fail "$what: $lines lines on standard error, not one: $(<"$scratch/errors")"
    [[ $(<"$scratch/errors") == *"$named"* ]] || fail "$what: the line does not name $named: $(<"$scratch/errors")"
    echo "$what: status 1, $(<"$scratch/errors")"
done
