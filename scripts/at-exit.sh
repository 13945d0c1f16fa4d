# shellcheck shell=bash
# Sourced, not run. Clean-up steps that run however the script ends: normal
# end, an error under `set -e`, Ctrl+C, SIGTERM, a closed terminal, or a
# write to output nobody reads any more (SIGPIPE). Steps run
# last registered first, so what was started last is stopped first.
#
# A step is a command and its arguments, kept as they are: never shell text,
# so a path holding quotes, spaces or `$(...)` stays one argument.
#
#   run_at_exit stop_process_in game_pid    # reads the variable when it runs
#   make_temp_folder scratch scratch.XXXXXX  # a folder, removed at the end

if [[ -z ${at_exit_loaded:-} ]]; then
    at_exit_loaded=1
    # Every step's words one after another, and how many words each step has.
    at_exit_words=()
    at_exit_lengths=()

    run_at_exit() {
        at_exit_words+=("$@")
        at_exit_lengths+=("$#")
    }

    run_exit_steps() {
        # A second Ctrl+C or TERM must not cut the steps short, nor a word
        # written to a reader that is gone; the status of whatever ended the
        # script stands.
        trap '' HUP INT TERM PIPE
        local index end=${#at_exit_words[@]} length
        # The command running in its own group was started last of all.
        stop_own_group
        for ((index = ${#at_exit_lengths[@]} - 1; index >= 0; index--)); do
            length=${at_exit_lengths[index]}
            end=$((end - length))
            "${at_exit_words[@]:end:length}" || true
        done
        at_exit_words=()
        at_exit_lengths=()
    }

    # Ends one process of ours, or with a negative id the group it leads
    # (run_in_own_group): TERM to it, then up to three seconds for every
    # member (not just the leader) to end its own clean-up, then KILL for
    # whatever still runs. The leader is reaped, so no zombie outlives the
    # script.
    stop_process() {
        local target=${1:-} leader
        [[ -n $target ]] || return 0
        leader=${target#-}
        kill -TERM -- "$leader" 2>/dev/null || return 0
        for _ in $(seq 30); do
            still_running "$target" || break
            sleep 0.1
        done
        ! still_running "$target" || kill -KILL -- "$target" 2>/dev/null || true
        wait "$leader" 2>/dev/null || true
    }
    still_running() {
        if [[ $1 == -* ]]; then
            group_running "${1#-}"
        else
            process_running "$1"
        fi
    }

    # Makes a folder in TMPDIR from mktemp's TEMPLATE, its name in the global
    # variable named, gone when the script ends. The removal is registered
    # first and reads the variable when it runs, so no signal can fall
    # between the folder's making and its registration.
    #
    #   make_temp_folder records ci-records.XXXXXX
    make_temp_folder() {
        run_at_exit remove_folder_in "$1"
        local -n made_folder=$1
        made_folder=$(mktemp -d -t "$2")
    }
    remove_folder_in() {
        [[ -z ${!1:-} ]] || rm -rf -- "${!1}"
    }

    # The process whose id the named variable holds when the step runs;
    # nothing once the script has waited for it and emptied the variable.
    stop_process_in() {
        stop_process "${!1:-}"
    }

    # A zombie still answers kill -0, so read its state (after the name).
    # With read, not $(<...): under set -e a failed $(<...) ends the script
    # whatever tests its status, and a process bash has reaped has no file.
    process_running() {
        local stat
        { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 1
        stat=${stat##*) }
        [[ ${stat:0:1} != Z ]]
    }

    # Whether a member of the group still runs. One that has ended is a
    # zombie until its parent reaps it, init for an orphan, which can take
    # seconds.
    group_running() {
        local stat fields
        for stat in /proc/[0-9]*/stat; do
            { read -r fields <"$stat"; } 2>/dev/null || continue
            read -r -a fields <<<"${fields##*) }"
            [[ ${fields[2]} == "$1" && ${fields[0]} != Z ]] && return 0
        done
        return 1
    }

    # Runs a command in a process group of its own and waits for it. Ctrl+C in
    # the terminal then reaches the script alone, and the script's clean-up
    # stops the whole group, whatever the command started; so does SIGTERM.
    # The group's leader runs the command and, sent TERM, asks the whole
    # group to stop, once: ctest, say, ends on TERM without ending its tests.
    # Linux sends the leader TERM too should the script be killed outright.
    run_in_own_group() {
        setsid "${orphan_guard[@]}" bash -c 'trap "trap \"\" TERM; kill -TERM 0" TERM; "$@" & wait "$!"' own-group "$@" &
        own_group=$!
        local status=0
        wait "$own_group" || status=$?
        own_group=""
        return "$status"
    }
    stop_own_group() {
        stop_process "${own_group:+-$own_group}"
    }

    # Should the script be killed outright, with no chance to clean up, Linux
    # sends TERM to what it started with this in front.
    orphan_guard=()
    command -v setpriv >/dev/null && orphan_guard=(setpriv --pdeathsig TERM)

    trap run_exit_steps EXIT
    # exit runs the EXIT trap; the status says which signal ended the script.
    exit_on_signal() {
        trap '' HUP INT TERM PIPE
        exit "$1"
    }
    trap 'exit_on_signal 129' HUP
    trap 'exit_on_signal 130' INT
    trap 'exit_on_signal 141' PIPE
    trap 'exit_on_signal 143' TERM
fi
