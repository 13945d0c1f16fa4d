#!/usr/bin/env bash
# Starts the game with standard input, output or error closed, as some
# launchers and service managers start programs, and with no XDG_RUNTIME_DIR,
# so that Qt warns at start-up: each time the window opens on a private X
# server and Ctrl+Q ends the game with status 0.
set -euo pipefail
game=$1
source "$(dirname "$0")/../../scripts/private-display.sh"
start_private_display
# Without XDG_RUNTIME_DIR Qt makes a runtime folder in TMPDIR: this test's own.
make_temp_folder scratch start-with-closed-descriptors.XXXXXX
run_at_exit stop_process_in game_pid

fail() {
    echo "start-with-closed-descriptors: $*" >&2
    exit 1
}

# Polls a check for up to SECONDS.
wait_for() {
    local seconds=$1
    shift
    local tries
    for ((tries = seconds * 20; tries > 0; tries--)); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}
window_open() { window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -1) && [[ -n $window ]]; }
game_ended() { ! process_running "$game_pid"; }

for closed in 0 1 2; do
    env -u XDG_RUNTIME_DIR TMPDIR="$scratch" "$game" {closed}>&- &
    game_pid=$!
    wait_for 30 window_open || fail "descriptor $closed closed: no window within 30 s"
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    xdotool key ctrl+q
    wait_for 10 game_ended || fail "descriptor $closed closed: Ctrl+Q did not end the game"
    status=0
    wait "$game_pid" || status=$?
    game_pid=""
    ((status == 0)) || fail "descriptor $closed closed: the game ended with status $status"
    echo "descriptor $closed closed: window shown, Ctrl+Q ended the game with status 0"
done
