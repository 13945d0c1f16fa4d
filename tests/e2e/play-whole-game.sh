#!/usr/bin/env bash
# Plays one whole game in the real program on a private X server with real
# input: ten rounds, the message window's OK, then Ctrl+Q. Passes when the
# program ends with status 0.
set -euo pipefail

game=$1
source "$(dirname "$0")/../../scripts/private-display.sh"
start_private_display
ensure_runtime_folder
run_at_exit 'stop_process "${game_pid:-}"'

"$game" &
game_pid=$!

main_window=$(xdotool search --sync --onlyvisible --name "Tesselune" | head -1)
xdotool windowactivate --sync "$main_window" 2>/dev/null || xdotool windowfocus --sync "$main_window"

# The content area is 570 x 510 once the window has opened; anything above it
# is the menu bar.
eval "$(xdotool getwindowgeometry --shell "$main_window")"
for _ in $(seq 50); do
    [[ $WIDTH -eq 570 ]] && break
    sleep 0.1
    eval "$(xdotool getwindowgeometry --shell "$main_window")"
done
offset=$((HEIGHT - 510))

click() { xdotool mousemove --window "$main_window" "$1" "$(($2 + offset))" click 1; }

card_left=(31 142 251 365 472 31 142 251 365 472)
card_top=(75 75 76 76 76 264 264 264 265 265)

for round in $(seq 10); do
    click $((458 + 34)) $((13 + 11))
    sleep 1.2
    slot=$(((round * 3) % 10))
    click $((card_left[slot] + 35)) $((card_top[slot] + 80))
    sleep 0.2
done

# The message window appears after the tenth round; OK is its default button.
message_window=""
for _ in $(seq 50); do
    message_window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | grep -vx "$main_window" | head -1 || true)
    [[ -n $message_window ]] && break
    sleep 0.1
done
if [[ -z $message_window ]]; then
    echo "no message window after ten rounds" >&2
    exit 1
fi
xdotool mousemove --window "$message_window" $((240 + 34)) $((71 + 11)) click 1
sleep 0.5
if xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | grep -qvx "$main_window"; then
    echo "OK did not close the message window" >&2
    exit 1
fi

# Real key presses go to the window with the input focus.
xdotool windowfocus --sync "$main_window"
xdotool key ctrl+q
status=0
wait "$game_pid" || status=$?
game_pid=""
echo "game ended with status $status"
exit "$status"
