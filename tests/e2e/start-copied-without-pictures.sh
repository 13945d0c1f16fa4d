#!/usr/bin/env bash
# The game copied on its own to another folder, as a user may copy it: it
# starts, plays on with blank cards, and says once, in one line, which folder
# it looked in for its pictures.
set -euo pipefail
game=$1
source "$(dirname "$0")/../../scripts/at-exit.sh"
make_temp_folder scratch start-copied-without-pictures.XXXXXX
run_at_exit stop_process_in game_pid

fail() {
    echo "start-copied-without-pictures: $*" >&2
    exit 1
}

mkdir -m 700 "$scratch/runtime" "$scratch/copy"
cp -- "$game" "$scratch/copy/karuta"
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch/runtime" \
    "$scratch/copy/karuta" >/dev/null 2>"$scratch/errors" </dev/null &
game_pid=$!
said() { grep -c 'pictures are missing' "$scratch/errors" || true; }
for ((tries = 600; tries > 0; tries--)); do
    (($(said) > 0)) || ! process_running "$game_pid" && break
    sleep 0.05
done
# A round deals several cards: give them time to ask for their pictures too.
sleep 1
process_running "$game_pid" || fail "the game ended: $(<"$scratch/errors")"
stop_process "$game_pid"
game_pid=""
(($(said) == 1)) || fail "$(said) lines on the missing pictures, not one: $(<"$scratch/errors")"
grep -qF "there is no folder \"$scratch/copy/resources\"" "$scratch/errors" ||
    fail "the line does not name $scratch/copy/resources: $(<"$scratch/errors")"
echo "copied alone: plays on, and said once: $(grep 'pictures are missing' "$scratch/errors")"
