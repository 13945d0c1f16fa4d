#!/usr/bin/env bash
# Ends a script that made a private display, a runtime folder and a folder of
# its own in each way a script ends (normal end, error, SIGINT, SIGTERM), with
# TMPDIR named to trip shell code made from paths: a quote, a space, `$(...)`
# and a newline, and a neighbouring folder named inside it. Each time the
# folders it made are gone, its server has stopped and nothing else changed.
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)

if [[ ${1:-} == child ]]; then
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
        *) run_in_own_group sleep 60 ;;
    esac
    exit 0
fi

base=$(mktemp -d)
trap 'rm -rf -- "$base"' EXIT
fail() {
    echo "clean-up-on-every-end: $*" >&2
    exit 1
}

mkdir "$base/victim"
touch "$base/victim/kept"
hostile="$base/x' $base/victim ' \$(touch $base/ran)"$'\n'"end"
mkdir -p "$hostile"

declare -A expected_status=([normal]=0 [error]=1 [INT]=130 [TERM]=143)
for ending in normal error INT TERM; do
    report=$base/report
    : >"$report"
    # Job control gives the script SIGINT as a terminal would; a background
    # job of a script without it would ignore the signal.
    set -m
    TMPDIR=$hostile bash "$0" child "$ending" "$report" 2>"$base/errors" &
    child=$!
    set +m
    for _ in $(seq 100); do
        [[ -s $report ]] || ! kill -0 "$child" 2>/dev/null && break
        sleep 0.1
    done
    [[ -s $report ]] || fail "$ending: the script never got going: $(<"$base/errors")"
    if [[ $ending == INT || $ending == TERM ]]; then
        sleep 0.2
        kill -"$ending" "$child"
    fi
    status=0
    wait "$child" || status=$?
    server=$(<"$report")

    ((status == expected_status[$ending])) || fail "$ending: status $status, not ${expected_status[$ending]}"
    [[ ! -s $base/errors ]] || fail "$ending: the script said: $(<"$base/errors")"
    [[ -z $(ls -A "$hostile") ]] || fail "$ending: left behind in TMPDIR: $(ls -A "$hostile")"
    [[ -e $base/victim/kept ]] || fail "$ending: the neighbouring folder was deleted"
    [[ ! -e $base/ran ]] || fail "$ending: a command in the folder's name ran"
    [[ ! -e /proc/$server ]] || fail "$ending: the X server $server still runs"
    echo "$ending: status $status, its folders gone, nothing else touched"
done
