#!/usr/bin/env bash
# Installs what the game needs, builds the game alone (the program and its
# pictures) and starts it. With no display attached, or one that does not
# answer or refuses it, it plays on a private Xvfb display of its own. One
# line per step; the build's output shows only when the build fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/private-display.sh
source scripts/build-folder.sh

step() { echo "run-game: $*"; }

# A build step in a process group of its own, so that Ctrl+C or SIGTERM to
# this script stops the whole step, compilers included. Its output is held in
# memory, not in a file: on a full disk a log would lose the very line that
# says so.
run_build_step() {
    local status=0
    run_in_own_group bash -c 'output=$("$@" 2>&1 </dev/null) && exit; status=$?
        printf "%s\n" "$output" >&2; exit "$status"' build-step "$@" || status=$?
    if ((status)); then
        echo "run-game: that step failed; its output is above." >&2
        exit "$status"
    fi
}

step "checking the packages the game needs"
bash scripts/install-dependencies.sh game

use_preset game
step "building the game in $build_dir"
build_with_preset
release_build_folder
ensure_runtime_folder

if [[ -z ${DISPLAY:-} ]]; then
    start_private_display
    step "no display attached: the game runs on Xvfb display $DISPLAY, started for it alone (no TCP listener)"
elif ! display_answers "$DISPLAY"; then
    unanswered=$DISPLAY
    start_private_display
    step "display $unanswered $display_fault: the game runs on Xvfb display $DISPLAY, started for it alone (no TCP listener)"
fi

step "starting the game"
run_at_exit stop_process_in game_pid
"$build_dir/bin/karuta" &
game_pid=$!
status=0
wait "$game_pid" || status=$?
game_pid=""
exit "$status"
