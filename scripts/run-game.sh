#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Without a display it
# starts a private Xvfb display (no TCP listener) and plays there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-dependencies.sh
bash scripts/build.sh build

# Qt wants a private runtime folder; a root shell often has none.
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
fi

if [[ -z "${DISPLAY:-}" ]]; then
    display=":$((90 + RANDOM % 100))"
    Xvfb "$display" -nolisten tcp -screen 0 1024x768x24 >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
    export DISPLAY=$display
    echo "No display attached: the game runs on the private Xvfb display $display (reachable only from this machine)."
    sleep 1
fi
exec_status=0
build/bin/karuta || exec_status=$?
exit "$exec_status"
