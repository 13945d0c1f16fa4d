#!/usr/bin/env bash
# Ends a script that made a private display, a runtime folder and a folder of
# its own in each way a script ends (normal end, error, SIGINT, SIGTERM,
# SIGHUP, a second SIGINT during its clean-up, SIGKILL), with TMPDIR named to trip
# shell code made from paths: a quote, a space, `$(...)` and a newline, and a
# neighbouring folder named inside it. Stopped, the script is running a suite
# like ctest's: a leader that ends at once on TERM, and members that each need
# half a second of clean-up of their own. Each time the folders it made are
# gone, its server and the suite have stopped and nothing else changed; killed
# outright, it cannot remove its own folders, but its server and the suite
# still stop, the suite after its own clean-up. Last,
# on a full TMPDIR the script says so in one line naming it.
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)

case ${1:-} in
    child)
        ending=$2
        report=$3
        source "$scripts/private-display.sh"
        start_private_display
        unset XDG_RUNTIME_DIR
        ensure_runtime_folder
        folder=$(mktemp -d)
        run_at_exit rm -rf -- "$folder"
        echo "$private_display_pid" >"$report"
        case $ending in
            normal) exit 0 ;;
            error) false ;;
            # Waits for the signal as the scripts wait for their work.
            *) run_in_own_group bash "$0" suite "$report.suite" ;;
        esac
        exit 0
        ;;
    suite)
        ps -o pgid= -p "$$" >"$2"
        bash "$0" member &
        bash "$0" member &
        wait
        exit 0
        ;;
    member)
        folder=$(mktemp -d -t member.XXXXXX)
        trap 'sleep 0.5; rm -rf -- "$folder"' EXIT
        trap 'exit 143' TERM
        sleep 60 &
        wait
        exit 0
        ;;
esac

# Stopped itself, this test stops the script it is trying too.
source "$scripts/at-exit.sh"
base=$(mktemp -d)
run_at_exit rm -rf -- "$base"
run_at_exit stop_process_in child
fail() {
    echo "clean-up-on-every-end: $*" >&2
    exit 1
}

mkdir "$base/victim"
touch "$base/victim/kept"
hostile="$base/x' $base/victim ' \$(touch $base/ran)"$'\n'"end"
mkdir -p "$hostile"

# Whether a process of the group still runs; one that has ended may wait as a
# zombie until init reaps it.
group_runs() {
    ps -e -o pgid=,stat= | awk -v group="$1" '$1 == group && $2 !~ /^Z/ { found = 1 } END { exit !found }'
}
# Whether a process runs, not merely waits as a zombie.
runs() {
    [[ $(ps -o stat= -p "$1") == [^Z]* ]]
}
members_started() {
    local members=("$hostile"/member.*)
    [[ ${#members[@]} -eq 2 && -e ${members[0]} ]]
}

# How the script ends, the signals sent to it (a tenth of a second apart),
# then its status.
endings=(
    normal "" 0
    error "" 1
    INT INT 130
    TERM TERM 143
    HUP HUP 129
    "double INT" "INT INT" 130
    KILL KILL 137
)
for ((row = 0; row < ${#endings[@]}; row += 3)); do
    ending=${endings[row]} expected=${endings[row + 2]}
    read -r -a signals <<<"${endings[row + 1]}"
    report=$base/report
    : >"$report"
    rm -f -- "$report.suite"
    # Job control gives the script SIGINT as a terminal would; a background
    # job of a script without it would ignore the signal.
    set -m
    TMPDIR=$hostile bash "$0" child "$ending" "$report" 2>"$base/errors" &
    child=$!
    set +m
    for _ in $(seq 100); do
        if ((${#signals[@]})); then members_started; else [[ -s $report ]]; fi && break
        kill -0 "$child" 2>/dev/null || break
        sleep 0.1
    done
    [[ -s $report ]] || fail "$ending: the script never got going: $(<"$base/errors")"
    # The shell's own word on the job ("Killed") is not the script's.
    {
        for signal in "${signals[@]}"; do
            kill -"$signal" "$child"
            sleep 0.1
        done
        status=0
        wait "$child" || status=$?
    } 2>/dev/null
    child=""
    server=$(<"$report")

    ((status == expected)) || fail "$ending: status $status, not $expected"
    if [[ $ending == KILL ]]; then
        # What it started ends on its own; what it made is the test's to remove.
        for _ in $(seq 50); do
            group_runs "$(<"$report.suite")" || runs "$server" || break
            sleep 0.1
        done
        ! compgen -G "$hostile/member.*" >/dev/null || fail "KILL: the suite's members did not clean up"
        for leftover in "$hostile"/*; do
            rm -rf -- "$leftover"
        done
    fi
    [[ ! -s $base/errors ]] || fail "$ending: the script said: $(<"$base/errors")"
    [[ -z $(ls -A "$hostile") ]] || fail "$ending: left behind in TMPDIR: $(ls -A "$hostile")"
    [[ -e $base/victim/kept ]] || fail "$ending: the neighbouring folder was deleted"
    [[ ! -e $base/ran ]] || fail "$ending: a command in the folder's name ran"
    ! runs "$server" || fail "$ending: the X server $server still runs"
    if [[ -s $report.suite ]] && group_runs "$(<"$report.suite")"; then
        fail "$ending: the suite still runs"
    fi
    if [[ $ending == KILL ]]; then
        echo "KILL: status $status, its server and the suite stopped, the suite's folders gone"
    else
        echo "$ending: status $status, its folders gone, nothing else touched"
    fi
done

# A full TMPDIR, where a small file system can be mounted (root can).
mkdir "$base/full"
if ! mount -t tmpfs -o size=64k tmpfs "$base/full" 2>/dev/null; then
    echo "full TMPDIR: not tried, no file system could be mounted here"
    exit 0
fi
run_at_exit umount -- "$base/full"
head -c 1M /dev/zero >"$base/full/filler" 2>/dev/null || true
status=0
TMPDIR=$base/full bash "$0" child normal "$base/report" 2>"$base/errors" || status=$?
((status == 1)) || fail "full TMPDIR: status $status, not 1"
[[ $(wc -l <"$base/errors") -eq 1 && $(<"$base/errors") == *"$base/full (TMPDIR): No space left"* ]] ||
    fail "full TMPDIR: not one line saying it is full: $(<"$base/errors")"
[[ $(ls -A "$base/full") == filler ]] || fail "full TMPDIR: left behind: $(ls -A "$base/full")"
echo "full TMPDIR: status 1, $(<"$base/errors")"
