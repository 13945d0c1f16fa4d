# shellcheck shell=bash
# Sourced, not run. An X server of the script's own:
#
#   source scripts/private-display.sh
#   start_private_display      # exports DISPLAY for a fresh Xvfb, or exits
#   display_answers "$DISPLAY" # whether a display answers; display_fault says why not
#   ensure_runtime_folder      # Qt wants XDG_RUNTIME_DIR (runtime-folder.sh)
#
# Xvfb picks a display number nobody holds (-displayfd) and reports it once it
# accepts connections, so no guessed number can land on somebody else's
# server. It does not reset when its last client leaves, so the readiness
# check cannot race a reset. The server runs in a process group of its own, so
# Ctrl+C in the terminal reaches the script, whose clean-up stops the program
# on the display first and the server last. Everything made here goes away
# when the script ends, however it ends (see at-exit.sh).

source "$(dirname "${BASH_SOURCE[0]}")/at-exit.sh"
source "$(dirname "${BASH_SOURCE[0]}")/runtime-folder.sh"

private_display_wait_seconds=10

start_private_display() {
    if ! command -v Xvfb >/dev/null; then
        private_display_failed "Xvfb is not installed (Debian package xvfb)"
    fi
    local folder error
    make_temp_folder private_display_folder private-display.XXXXXX
    folder=$private_display_folder

    # Xvfb reports its display through a file here and ends without a word
    # when it cannot write it, on a full TMPDIR say: try first, and name it.
    if ! error=$({ echo 0000 >"$folder/number"; } 2>&1); then
        private_display_failed "cannot write in ${TMPDIR:-/tmp} (TMPDIR): ${error##*: }"
    fi
    : >"$folder/number"
    run_at_exit stop_process_in private_display_pid
    setsid "${orphan_guard[@]}" Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1024x768x24 \
        3>"$folder/number" 2>"$folder/log" </dev/null &
    private_display_pid=$!

    local number="" tries=$((private_display_wait_seconds * 10))
    for ((; tries > 0; tries--)); do
        # The number is written, newline last, once the server is ready, and
        # read takes a whole line or nothing. (Not $(<...): this bash can fail
        # to run a trap whose signal lands while it reads one.)
        read -r number <"$folder/number" && [[ $number =~ ^[0-9]+$ ]] && break
        number=""
        if ! process_running "$private_display_pid"; then
            private_display_failed "Xvfb ended at start-up: $(private_display_last_words "$folder/log")"
        fi
        sleep 0.1
    done
    [[ -n $number ]] || private_display_failed "Xvfb did not report a display within ${private_display_wait_seconds} s"

    # Ask exactly that server, and only it, whether it answers.
    for ((tries = private_display_wait_seconds * 10; tries > 0; tries--)); do
        display_answers ":$number" && break
        if ! process_running "$private_display_pid"; then
            private_display_failed "Xvfb on :$number ended: $(private_display_last_words "$folder/log")"
        fi
        sleep 0.1
    done
    ((tries > 0)) || private_display_failed "Xvfb on :$number did not answer within ${private_display_wait_seconds} s"
    export DISPLAY=":$number"
    # Qt picks its window system from the environment too: what runs from
    # here on shows its windows on this server, whatever the caller exported.
    export QT_QPA_PLATFORM=xcb
}

# Whether a display's server answers within five seconds. If not,
# display_fault says how, in the game's own words: "refused the connection"
# when the server answered with a refusal, whose reason the X library prints
# before xdpyinfo's own line, and "does not answer" otherwise.
display_answers() {
    local said
    # In the script's own group, so that Ctrl+C stops the question at once.
    said=$(timeout --foreground 5 xdpyinfo -display "$1" 2>&1 >/dev/null) && return 0
    display_fault="does not answer"
    if grep -q -v -e '^xdpyinfo: *unable to open display' -e '^[[:space:]]*$' <<<"$said"; then
        display_fault="refused the connection"
    fi
    return 1
}

private_display_failed() {
    echo "Cannot start a private X server: $1" >&2
    exit 1
}

# Xvfb's last non-empty line, which names the fault.
private_display_last_words() {
    local line
    line=$(grep -v '^[[:space:]]*$' "$1" | tail -1)
    echo "${line:-no message}"
}
