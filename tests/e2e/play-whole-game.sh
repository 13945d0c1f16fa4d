#!/usr/bin/env bash
# Plays two whole games in the real program on a private X server with real
# input, checking what the window shows; the first ends with the message
# window's OK, the second with Ctrl+Q in the message window. Passes when every
# check holds and the program ends with status 0.
set -euo pipefail

game=$1
source "$(dirname "$0")/../../scripts/private-display.sh"
start_private_display
ensure_runtime_folder
run_at_exit stop_process_in game_pid

# What the player sees is read off the real window at each step: the cloth in
# the slots, the cards dealt, the prompt filling, the mark, the round number
# and the message at the end. A second quick game ends with Ctrl+Q pressed in
# the message window.
probe=$2

# Gone, or a zombie waiting for us.
game_ended() { [[ ! -e /proc/$game_pid/stat || $(awk '{ print $3 }' "/proc/$game_pid/stat" 2>/dev/null) == Z ]]; }

fail() {
    echo "play-whole-game: $*" >&2
    if [[ -n ${game_pid:-} ]] && game_ended; then
        local status=0
        wait "$game_pid" || status=$?
        game_pid=""
        echo "play-whole-game: the game had ended with status $status" >&2
    elif "$probe" save 0 "$PWD/play-whole-game-failure.png"; then
        echo "play-whole-game: the screen as it was: $PWD/play-whole-game-failure.png" >&2
    fi
    exit 1
}

now_us() { echo "${EPOCHREALTIME//[.,]/}"; }

# Polls a check until it passes; a loaded machine only makes the wait longer.
wait_for() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$(($(now_us) + seconds * 1000000))
    until "$@"; do
        (($(now_us) < deadline)) || fail "$what (waited $seconds s)"
        [[ $1 == game_ended ]] || ! game_ended || fail "$what"
        sleep 0.05
    done
}

# Sets the variables that name=value words name, for the names the probe and
# xdotool report alone: values are taken as data, never run.
take_values() {
    local words word name
    read -r -d '' -a words <<<"$1" || true
    for word in "${words[@]}"; do
        name=${word%%=*}
        case $name in
            pixels | green | red | paper | ink | hash | WIDTH | HEIGHT) printf -v "$name" '%s' "${word#*=}" ;;
        esac
    done
}

# Sets pixels, green, red, paper, ink and hash for one rectangle of a window.
measure_window() {
    local line
    line=$("$probe" measure "$@") || fail "cannot read window $1"
    take_values "$line"
}
# The same in the main window, whose coordinates are the layout's.
measure() { measure_window "$main_window" "$@"; }

"$game" &
game_pid=$!

main_window=""
main_window_is_open() {
    main_window=$(xdotool search --onlyvisible --name "Tesselune" 2>/dev/null | head -1 || true)
    [[ -n $main_window ]]
}
wait_for 30 "the main window did not open" main_window_is_open
xdotool windowactivate --sync "$main_window" 2>/dev/null || xdotool windowfocus --sync "$main_window"

# The window is its 570 x 510 content area alone: its record hides the menu
# bar.
size_is() {
    take_values "$(xdotool getwindowgeometry --shell "$1")"
    [[ $WIDTH -eq $2 && $HEIGHT -eq $3 ]]
}
wait_for 5 "the main window is not 570 x 510" size_is "$main_window" 570 510
click() { xdotool mousemove --window "$main_window" "$1" "$2" click 1; }
press_start() { click $((458 + 34)) $((13 + 11)); }

# The card pictures, two pixels inside each slot so the cloth around them
# stays out.
card_left=(31 142 251 365 472 31 142 251 365 472)
card_top=(75 75 76 76 76 264 264 264 265 265)
card_places=()
for slot in "${!card_left[@]}"; do
    card_places+=($((card_left[slot] + 2)) $((card_top[slot] + 2)) 66 156)
done
read_cards() {
    local lines
    lines=$("$probe" measure "$main_window" "${card_places[@]}") || fail "cannot read the card slots"
    mapfile -t cards <<<"$lines"
}
cloth_in_every_slot() {
    read_cards
    for line in "${cards[@]}"; do
        take_values "$line"
        ((green * 10 >= pixels * 9)) || return 1
    done
}
# Every slot shows a card, and none shows what it showed before this deal.
new_card_in_every_slot() {
    read_cards
    local slot
    for slot in "${!cards[@]}"; do
        take_values "${cards[slot]}"
        ((paper * 10 >= pixels * 6 && green * 100 <= pixels)) || return 1
        [[ $hash != "${dealt[slot]:-}" ]] || return 1
    done
    for slot in "${!cards[@]}"; do
        take_values "${cards[slot]}"
        dealt[slot]=$hash
    done
}

# Inside the prompt field's frame: ink is the text alone.
measure_prompt() { measure 148 7 274 35; }
prompt_shows_first_characters() { measure_prompt; ((ink > 0 && ink < 150)); }
prompt_grew_beyond() { measure_prompt; ((ink > $1)); }

# The round field (回数) and the score field (得点), inside their frames.
measure_round() { measure 328 457 54 14; }
measure_score() { measure 58 457 54 14; }
round_field_changed() {
    measure_round
    ((ink > 0)) && [[ $hash != "${round_shown[-1]}" ]]
}
score_is_nought() { measure_score; [[ $hash == "$nought" ]]; }
score_is_not_nought() { measure_score; [[ $hash != "$nought" ]]; }
round_field_shows() { measure_round; [[ $hash == "$1" ]]; }

# The mark square: a circle keeps off its middle, a cross runs through it.
mark_drawn() { measure 419 452 50 50; ((red >= 60)); }
mark_gone() { measure 419 452 50 50; ((red == 0)); }
mark_is_cross() { measure 434 467 20 20; ((red > 0)); }

wait_for 5 "the slots do not show the green cloth before the first deal" cloth_in_every_slot
measure_round
round_shown=("$hash")

marks=""
for round in $(seq 10); do
    press_start
    wait_for 5 "round $round: the slots do not show ten new cards" new_card_in_every_slot
    wait_for 5 "round $round: the mark of the last round is still there" mark_gone
    wait_for 5 "round $round: the round field did not change" round_field_changed
    for shown in "${round_shown[@]}"; do
        [[ $hash != "$shown" ]] || fail "round $round: the round field shows a number it showed before"
    done
    round_shown+=("$hash")
    if ((round == 1)); then
        # Nothing answered yet: the score field shows nought.
        measure_score
        nought=$hash
    fi

    wait_for 6 "round $round: the prompt did not start filling one character at a time" prompt_shows_first_characters
    first_ink=$ink
    if ((round == 1)); then
        wait_for 5 "the prompt did not grow a second later" prompt_grew_beyond "$first_ink"
    fi

    slot=$(((round * 3) % 10))
    click $((card_left[slot] + 35)) $((card_top[slot] + 80))
    wait_for 5 "round $round: no red mark after the click" mark_drawn
    # The answer shows the whole prompt, but the tenth clears the table at once.
    if ((round < 10)); then
        wait_for 5 "round $round: the whole prompt is not shown after the answer" prompt_grew_beyond $((3 * first_ink))
    fi
    # A right card scores and gets a circle; a wrong one scores nought and gets a cross.
    if mark_is_cross; then
        wait_for 5 "round $round: a cross for an answer that scored" score_is_nought
        marks+="x"
    else
        wait_for 5 "round $round: a circle for an answer that scored nought" score_is_not_nought
        marks+="o"
    fi
done
echo "marks in the ten rounds: $marks"

message_window=""
message_is_open() {
    message_window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | grep -vx "$main_window" | head -1 || true)
    [[ -n $message_window ]]
}
message_is_closed() { ! message_is_open; }

# The message window appears after the tenth round, at its records' 388 x 100,
# with the message written in it.
wait_for 10 "no message window after ten rounds" message_is_open
wait_for 5 "the message window is not 388 x 100" size_is "$message_window" 388 100
message_written() { measure_window "$message_window" 20 14 348 52; ((ink > 100)); }
wait_for 5 "the message window shows no message" message_written
xdotool mousemove --window "$message_window" $((240 + 34)) $((71 + 11)) click 1
wait_for 5 "OK did not close the message window" message_is_closed

# A second game, played quickly, brings the message back; Ctrl+Q pressed in
# it ends the program.
xdotool windowfocus --sync "$main_window"
for round in $(seq 10); do
    press_start
    wait_for 5 "second game, round $round: the round field does not show it" round_field_shows "${round_shown[round]}"
done
click $((card_left[0] + 35)) $((card_top[0] + 80))
wait_for 10 "no message window after the second game" message_is_open
# Real key presses go to the window with the input focus.
xdotool windowfocus --sync "$message_window"
xdotool key ctrl+q
wait_for 5 "Ctrl+Q in the message window did not end the program" game_ended
status=0
wait "$game_pid" || status=$?
game_pid=""
echo "game ended with status $status"
exit "$status"
