#!/usr/bin/env bash
# Ends a script that made a private display, a runtime folder (given none,
# or one Qt refuses) and a folder of its own in each way a script ends
# (normal end, error, Ctrl+C, SIGTERM, SIGHUP, a second Ctrl+C during its
# clean-up, SIGKILL, SIGTERM the moment a folder is made, SIGTERM once the
# reader of its output, which its clean-up writes to, is gone), with TMPDIR
# named to trip shell code made from paths: a quote, a space, `$(...)` and a
# newline, and a neighbouring folder named inside it. Stopped, the script is
# running a suite like ctest's: a leader that ends at once on TERM, and
# members that each need half a second of clean-up of their own. Each time
# the folders it made are gone, its server and the suite have stopped and
# nothing else changed; killed outright, it cannot remove its own folders,
# but its server and the suite still stop, the suite after its own clean-up.
# Then our real scripts, stopped while they wait for a build folder's lock,
# build or run the suite, end at once with all they started and leave
# nothing in TMPDIR; CI's last line says which steps did not run, or failed.
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)

case ${1:-} in
    child)
        ending=$2
        report=$3
        source "$scripts/private-display.sh"
        start_private_display
        echo "$private_display_pid" >"$report"
        ensure_runtime_folder
        echo "$XDG_RUNTIME_DIR" >"$report.runtime"
        make_temp_folder folder own.XXXXXX
        [[ $ending != *unread ]] || run_at_exit echo "cleaning up"
        case $ending in
            error) false ;;
            # Waits for the signal as the scripts wait for their work.
            INT | TERM | HUP | "double INT" | KILL | *unread) run_in_own_group bash "$0" suite "$report.suite" ;;
        esac
        exit 0
        ;;
    suite)
        ps -o pgid= -p "$$" | tr -d " " >"$2"
        bash "$0" member &
        bash "$0" member &
        wait
        exit 0
        ;;
    member)
        # Traps first: a member whose folder is there cleans it up, once. It
        # waits in bash itself, on a pipe nobody writes, with no child that a
        # signal could miss.
        trap 'trap "" TERM; sleep 0.5; [[ -z ${folder:-} ]] || rm -rf -- "$folder"' EXIT
        trap 'exit 143' TERM
        folder=$(mktemp -d -t member.XXXXXX)
        mkfifo "$folder/pipe"
        exec {never}<>"$folder/pipe"
        : >"$folder/waiting"
        read -r -t 60 -u "$never" || true
        exit 0
        ;;
esac

# Stopped itself, this test stops the script it is trying too; and what it
# starts gets TERM should the test be killed outright.
source "$(dirname "$0")/stand-in-clone.sh"
make_temp_folder base clean-up-on-every-end.XXXXXX
run_at_exit stop_process_in child
fail() {
    echo "clean-up-on-every-end: $*" >&2
    exit 1
}

mkdir "$base/victim"
touch "$base/victim/kept"
hostile="$base/x' $base/victim ' \$(touch $base/ran)"$'\n'"end"
mkdir -p "$hostile"

# A mktemp that, once it has made the folder STOP_AT names, sends TERM to the
# script that asked for it: the moment after the folder exists.
mkdir "$base/bin"
cat >"$base/bin/mktemp" <<'STAND_IN'
#!/usr/bin/env bash
"$REAL_MKTEMP" "$@" || exit
[[ -z ${STOP_AT:-} || $* != *"$STOP_AT"* ]] || kill -TERM "$PPID"
STAND_IN
chmod +x "$base/bin/mktemp"
export REAL_MKTEMP
REAL_MKTEMP=$(command -v mktemp)

members_started() {
    local members=("$hostile"/member.*/waiting)
    [[ ${#members[@]} -eq 2 && -e ${members[0]} ]]
}
started_or_ended() {
    members_started || ! process_running "$child"
}
# Up to a minute for a condition that a correct tree meets in a second or
# two: the bound only tells a stop from no stop at all.
eventually() {
    for _ in $(seq 600); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
neither_runs() {
    local suite="" server=""
    { read -r suite <"$report.suite"; } 2>/dev/null || true
    { read -r server <"$report"; } 2>/dev/null || true
    ! { [[ -n $suite ]] && group_running "$suite"; } && ! { [[ -n $server ]] && process_running "$server"; }
}

# How the script ends, the signals sent to it (a tenth of a second apart; INT
# goes to its process group, as a terminal's Ctrl+C does), then its status.
endings=(
    normal "" 0
    error "" 1
    INT INT 130
    TERM TERM 143
    HUP HUP 129
    "double INT" "INT INT" 130
    KILL KILL 137
    "TERM once private-display.XXXXXX is made" "" 143
    "TERM once runtime.XXXXXX is made" "" 143
    "TERM, its output unread" TERM 143
    "normal, given a runtime folder Qt refuses" "" 0
)
# A runtime folder others may enter, as one inherited from another user is
# to Qt: the script must make its own.
mkdir -m 755 "$base/refused"
for ((row = 0; row < ${#endings[@]}; row += 3)); do
    ending=${endings[row]} expected=${endings[row + 2]}
    read -r -a signals <<<"${endings[row + 1]}"
    report=$base/report
    : >"$report"
    rm -f -- "$report.suite" "$report.runtime"
    runtime=(-u XDG_RUNTIME_DIR)
    [[ $ending != *refuses ]] || runtime=(XDG_RUNTIME_DIR="$base/refused")
    stop_at=""
    [[ $ending != "TERM once "* ]] || stop_at=${ending#TERM once }
    stop_at=${stop_at% is made}
    : >"$base/errors"
    command=(env "${runtime[@]}" TMPDIR="$hostile" STOP_AT="$stop_at" PATH="$base/bin:$PATH" "${orphan_guard[@]}"
        bash "$0" child "$ending" "$report")
    # Job control puts the script in a process group of its own, which a
    # terminal's Ctrl+C would reach whole.
    set -m
    if [[ $ending == *unread ]]; then
        # Its output goes to a reader that has ended by the time it is stopped.
        "${command[@]}" &> >(:) </dev/null &
    else
        "${command[@]}" 2>"$base/errors" </dev/null &
    fi
    child=$!
    set +m
    if ((${#signals[@]})); then
        eventually started_or_ended
        members_started || fail "$ending: the script never got going: $(<"$base/errors")"
    fi
    # The shell's own word on the job ("Killed") is not the script's.
    {
        for signal in "${signals[@]}"; do
            if [[ $signal == INT ]]; then kill -INT -- -"$child"; else kill -"$signal" "$child"; fi
            sleep 0.1
        done
        status=0
        wait "$child" || status=$?
    } 2>/dev/null
    child=""

    ((status == expected)) || fail "$ending: status $status, not $expected: $(<"$base/errors")"
    if [[ $ending == KILL ]]; then
        # What it started ends on its own; what it made is the test's to remove.
        eventually neither_runs || true
        ! compgen -G "$hostile/member.*" >/dev/null || fail "KILL: the suite's members did not clean up"
        for leftover in "$hostile"/*; do
            rm -rf -- "$leftover"
        done
    fi
    [[ ! -s $base/errors ]] || fail "$ending: the script said: $(<"$base/errors")"
    [[ -z $(ls -A "$hostile") ]] || fail "$ending: left behind in TMPDIR: $(ls -A "$hostile")"
    if [[ $ending == normal* ]] && [[ $(<"$report.runtime") != "$hostile"/runtime.* ]]; then
        fail "$ending: Qt's runtime folder was $(<"$report.runtime"), not one of the script's own"
    fi
    [[ -e $base/victim/kept ]] || fail "$ending: the neighbouring folder was deleted"
    [[ ! -e $base/ran ]] || fail "$ending: a command in the folder's name ran"
    ! [[ -s $report ]] || ! process_running "$(<"$report")" || fail "$ending: the X server $(<"$report") still runs"
    if [[ -s $report.suite ]] && group_running "$(<"$report.suite")"; then
        fail "$ending: the suite still runs"
    fi
    if [[ $ending == KILL ]]; then
        echo "KILL: status $status, its server and the suite stopped, the suite's folders gone"
    else
        echo "$ending: status $status, its folders gone, nothing else touched"
    fi
done

# Our own scripts in a clone of stand-ins, each stopped in a step that would
# otherwise last ten minutes: waiting for a build folder another build holds,
# building, or running the suite. Each ends at once with everything it
# started (every process that carries the row's mark in its environment) and
# leaves nothing in TMPDIR; a stopped CI run says which steps did not run.
clone=$base/clone
make_stand_in_clone "$clone"
mkdir "$clone/build"
marked_runs() {
    local environ pid
    while read -r environ; do
        pid=${environ#/proc/}
        process_running "${pid%/environ}" && return 0
    done < <(grep -lzxF "STOP_TEST_MARK=$mark" /proc/[0-9]*/environ 2>/dev/null)
    return 1
}
none_marked_runs() { ! marked_runs; }
ready() {
    case $step in
        lock) grep -q "Waiting for another build" "$base/out" ;;
        *) [[ -e $base/ready ]] ;;
    esac
}
child_ended() { ! process_running "$child"; }
ready_or_ended() { ready || child_ended; }
stopped_ci="CI FAILED: test command did not run (stopped); sanitizer pass did not run; fuzzing did not run; \
0 tests passed, 0 failed, 0 skipped in the suites that ended."

# The script, the step it is stopped in, and the signal (INT to its group).
stops=(
    scripts/run-tests.sh lock TERM
    scripts/benchmark.sh lock INT
    scripts/run-tests.sh build TERM
    scripts/run-game.sh build INT
    scripts/benchmark.sh build TERM
    .ci/run suite TERM
    .ci/run suite INT
)
for ((row = 0; row < ${#stops[@]}; row += 3)); do
    script=${stops[row]} step=${stops[row + 1]} signal=${stops[row + 2]}
    mark=$base/$row
    row_tmp=$base/tmp-$row
    mkdir "$row_tmp"
    rm -f -- "$base/ready"
    hold=$step
    if [[ $step == lock ]]; then
        hold=""
        exec {held}>>"$clone/build/.lock"
        flock "$held"
    fi
    set -m
    (cd "$clone" && exec env STOP_TEST_MARK="$mark" TMPDIR="$row_tmp" PATH="$stand_ins:$PATH" STAND_IN_HOLD="$hold" \
        STAND_IN_READY="$base/ready" "${orphan_guard[@]}" bash "$script") >"$base/out" 2>&1 </dev/null &
    child=$!
    set +m
    eventually ready_or_ended
    ready || fail "$script: never reached its $step step: $(<"$base/out")"
    start=$EPOCHREALTIME
    if [[ $signal == INT ]]; then kill -INT -- -"$child"; else kill -TERM "$child"; fi
    eventually child_ended || fail "$script stopped in its $step step: it runs on: $(<"$base/out")"
    status=0
    wait "$child" 2>/dev/null || status=$?
    child=""
    eventually none_marked_runs || fail "$script stopped in its $step step: what it started runs on"
    elapsed=$(awk -v start="$start" -v end="$EPOCHREALTIME" 'BEGIN { printf "%.1f", end - start }')
    [[ $status == 1[34][03] ]] || fail "$script stopped in its $step step: status $status: $(<"$base/out")"
    [[ -z $(ls -A "$row_tmp") ]] || fail "$script stopped in its $step step: left in TMPDIR: $(ls -A "$row_tmp")"
    if [[ $script == .ci/run && $(tail -n 1 "$base/out") != "$stopped_ci" ]]; then
        fail "$script stopped in its $step step: its last line is $(tail -n 1 "$base/out")"
    fi
    echo "$script, $signal in its $step step: status $status, all it started ended in $elapsed s"
    [[ $step != lock ]] || exec {held}>&-
done

# A CI run whose sanitizer build breaks names it, and the step it never ran;
# a test its suite skipped is counted apart from those that passed.
status=0
(cd "$clone" && env STAND_IN_REFUSE=sanitize STAND_IN_SKIPS=1 PATH="$stand_ins:$PATH" bash .ci/run) \
    >"$base/out" 2>&1 </dev/null || status=$?
last=$(tail -n 1 "$base/out")
((status == 1)) && [[ $last == "CI FAILED: sanitizer pass failed (status 1); fuzzing did not run; \
1 tests passed, 0 failed, 1 skipped in the suites that ended." ]] ||
    fail "a broken sanitizer build: status $status, last line: $last"
echo "a broken sanitizer build: status $status, $last"
