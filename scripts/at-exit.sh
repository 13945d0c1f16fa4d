# shellcheck shell=bash
# Sourced, not run. Clean-up steps that run however the script ends: normal
# end, an error under `set -e`, Ctrl+C, SIGTERM or a closed terminal. Steps run
# last registered first, so what was started last is stopped first.
#
#   run_at_exit 'stop_process "$game_pid"'   # quoted: expanded at exit time

if [[ -z ${at_exit_loaded:-} ]]; then
    at_exit_loaded=1
    at_exit_steps=()

    run_at_exit() { at_exit_steps+=("$1"); }

    run_exit_steps() {
        local index
        for ((index = ${#at_exit_steps[@]} - 1; index >= 0; index--)); do
            eval "${at_exit_steps[index]}" || true
        done
        at_exit_steps=()
    }

    # Ends one process of ours: TERM, then KILL if it is still there after
    # two seconds; reaped, so no zombie outlives the script. A negative id
    # stands for the process group the step leader started.
    stop_process() {
        local pid=${1:-} leader
        [[ -n $pid ]] || return 0
        leader=${pid#-}
        kill -TERM -- "$pid" 2>/dev/null || return 0
        for _ in $(seq 20); do
            process_running "$leader" || break
            sleep 0.1
        done
        kill -KILL -- "$pid" 2>/dev/null || true
        wait "$leader" 2>/dev/null || true
    }

    # A zombie still answers kill -0, so read its state (after the name).
    process_running() {
        local stat
        { stat=$(<"/proc/$1/stat"); } 2>/dev/null || return 1
        stat=${stat##*) }
        [[ ${stat:0:1} != Z ]]
    }

    trap run_exit_steps EXIT
    # exit runs the EXIT trap; the status says which signal ended the script.
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM
fi
