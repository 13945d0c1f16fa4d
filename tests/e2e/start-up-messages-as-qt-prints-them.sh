#!/usr/bin/env bash
# Qt's messages from the game's start reach standard error byte for byte as a
# plain Qt program prints them under the same settings (PLAIN makes its
# application object and ends), and a message Qt makes fatal comes out before
# the abort. The game runs on the offscreen window system: where plain Qt
# goes on, the game is stopped once it has said what plain Qt said.
set -euo pipefail
game=$(readlink -f -- "$1")
plain=$(readlink -f -- "$2")
source "$(dirname "$0")/../../scripts/at-exit.sh"
make_temp_folder scratch start-up-messages-as-qt-prints-them.XXXXXX
run_at_exit stop_process_in game_pid
ulimit -c 0
# A runtime folder others may read, which Qt warns about, and one it takes.
mkdir -m 755 "$scratch/open"
mkdir -m 700 "$scratch/private"
# Qt makes a runtime folder of its own in TMPDIR when it rejects the one
# given: this one goes with the scratch folder.
mkdir -m 700 "$scratch/tmp"
# Qt cannot make a relative runtime folder and says so with no category.
cd "$scratch"

fail() {
    echo "start-up-messages-as-qt-prints-them: $*" >&2
    exit 1
}

# Polls a check until it holds, for up to a minute: a loaded machine only
# makes the wait longer.
within_a_minute() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}
game_ended() { ! process_running "$game_pid"; }
said_what_plain_qt_said() { cmp -s -n "$(stat -c %s "$scratch/plain")" "$scratch/plain" "$scratch/game"; }

# The settings a case starts both programs with.
run_both() {
    local what="with $*" plain_status=0 game_status=0
    local start=(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen TMPDIR="$scratch/tmp" "$@")
    "${start[@]}" "$plain" >/dev/null 2>"$scratch/plain" </dev/null || plain_status=$?
    [[ -s $scratch/plain ]] || fail "$what: plain Qt printed nothing: the case shows nothing"
    # Emptied first, so that the last case's words never count as this one's.
    : >"$scratch/game"
    "${start[@]}" "$game" >/dev/null 2>"$scratch/game" </dev/null &
    game_pid=$!
    if ((plain_status != 0)); then
        # Qt aborted: so must the game, having printed the very same.
        within_a_minute game_ended || fail "$what: plain Qt ended with status $plain_status, the game runs on"
        wait "$game_pid" || game_status=$?
        game_pid=""
        ((game_status == plain_status)) || fail "$what: status $game_status, plain Qt's $plain_status"
        cmp -s "$scratch/plain" "$scratch/game" ||
            fail "$what: the game printed:"$'\n'"$(<"$scratch/game")"$'\n'"plain Qt:"$'\n'"$(<"$scratch/plain")"
    else
        # The game runs on until it is stopped, once it has said what plain
        # Qt said or the wait is over.
        within_a_minute said_what_plain_qt_said || true
        if game_ended; then
            wait "$game_pid" || game_status=$?
            game_pid=""
            fail "$what: plain Qt went on, the game ended with status $game_status: $(<"$scratch/game")"
        fi
        stop_process "$game_pid"
        game_pid=""
        said_what_plain_qt_said ||
            fail "$what: the game began with:"$'\n'"$(<"$scratch/game")"$'\n'"plain Qt:"$'\n'"$(<"$scratch/plain")"
    fi
    echo "$what: as plain Qt prints it (status $plain_status)"
}

pattern='%{type}|%{category}|%{file}|%{line}|%{function}|%{message}'
run_both XDG_RUNTIME_DIR=relative/dir
run_both XDG_RUNTIME_DIR=relative/dir QT_MESSAGE_PATTERN="$pattern"
run_both XDG_RUNTIME_DIR=relative/dir QT_FATAL_CRITICALS=1
run_both XDG_RUNTIME_DIR="$scratch/open" QT_MESSAGE_PATTERN="$pattern"
run_both XDG_RUNTIME_DIR="$scratch/open" QT_FATAL_WARNINGS=1
# Where no window can show, Qt's first warning is the fatal one.
run_both XDG_RUNTIME_DIR="$scratch/private" QT_QPA_PLATFORM=xcb DISPLAY= QT_FATAL_WARNINGS=1
