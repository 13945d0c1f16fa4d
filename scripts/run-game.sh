#!/usr/bin/env bash
# Installs what the game needs, builds the game alone (the program and its
# pictures) and starts it. With no display attached, or one that does not
# answer, it plays on a private Xvfb display of its own. One line per step;
# the build's output shows only when the build fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/private-display.sh
source scripts/build-folder.sh

step() { echo "run-game: $*"; }

# A build step in a process group of its own, its output in the log: Ctrl+C
# or SIGTERM to this script then stops the whole step, compilers included.
quietly() {
    local status=0
    run_in_own_group "$@" >"$build_log" 2>&1 </dev/null || status=$?
    if ((status)); then
        cat "$build_log" >&2
        echo "run-game: that step failed (the output above is also in $build_log)." >&2
        exit "$status"
    fi
}

step "checking the packages the game needs"
bash scripts/install-dependencies.sh game

use_build_folder build-game
build_log=$build_dir/run-game.log
configure_afresh_if_moved "$build_dir"
step "configuring in $build_dir"
quietly cmake "${build_fresh[@]}" -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKARUTA_TESTS=OFF -DKARUTA_BENCHMARKS=OFF
step "building the game"
quietly cmake --build "$build_dir" --target karuta -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
release_build_folder

ensure_runtime_folder
if [[ -z ${DISPLAY:-} ]]; then
    start_private_display
    step "no display attached: the game runs on Xvfb display $DISPLAY, started for it alone (no TCP listener)"
elif ! display_answers "$DISPLAY"; then
    unanswered=$DISPLAY
    start_private_display
    step "display $unanswered does not answer: the game runs on Xvfb display $DISPLAY, started for it alone (no TCP listener)"
fi

step "starting the game"
"$build_dir/bin/karuta" &
game_pid=$!
run_at_exit stop_process_in game_pid
status=0
wait "$game_pid" || status=$?
game_pid=""
exit "$status"
