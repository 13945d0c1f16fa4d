#!/usr/bin/env bash
# Builds the benchmarks and measures each pair (our game against bare Qt 6)
# headless in two ways: instructions, each side counted once under callgrind
# (repeatable), then time, in three rounds. A round runs every pair once, each
# pair in a process of its own (the same binary and flags every round) whose
# samples take both sides in random order, so that a busy machine weighs on
# both alike; a pair's three rounds lie minutes apart, so that one busy
# minute decides at most one of them. The table gives the median of the
# rounds' time ratios beside their spread (least to most). The timed runs'
# reports go to standard error; the table ends standard output. Further
# arguments go to the timed runs. A run that fails shows its own output.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-folder.sh
source scripts/runtime-folder.sh
use_preset default
# Each phase runs in a process group of its own, so that however the script
# ends nothing it started runs on.
build_with_preset >/dev/null
ensure_runtime_folder
program=$build_dir/bin/Benchmark-karuta
export QT_QPA_PLATFORM=offscreen
# The timed runs' flags are the program's to judge: a wrong one fails here,
# in its own words, before minutes of counting.
"$program" --benchmark_list_tests=true "$@" >/dev/null
make_temp_folder counts benchmark-counts.XXXXXX

# Counts one side: the instructions of its measured parts (children
# included), or for exec to first paint everything its process runs.
count_side() {
    local side=$1 file=${1/\//.} status=0
    if [ "$side" = ExecToPaint/ours ] || [ "$side" = ExecToPaint/bare ]; then
        valgrind --tool=callgrind --callgrind-out-file="$counts/$file.%p" \
            "$program" --child=first-paint-${side#*/} >"$counts/$file-output" 2>&1 || status=$?
    else
        KARUTA_COUNT_INSTRUCTIONS=1 valgrind --tool=callgrind --trace-children=yes --collect-atstart=no \
            --callgrind-out-file="$counts/$file.%p" "$program" --benchmark_filter="^$side/" \
            >"$counts/$file-output" 2>&1 || status=$?
    fi
    if [ "$status" != 0 ]; then
        cat "$counts/$file-output" >&2
        echo "benchmark.sh: counting $side failed (status $status); its output is above." >&2
        return 1
    fi
    echo "$side $(awk '/^totals:/ { sum += $2 } END { printf "%d", sum }' "$counts/$file".*)"
}
export -f count_side
export program counts
pairs=(WindowBuild ColdDeal WarmDeal TimerTick SlotPaint PeakMemory IdleCpu ExecToPaint)
sides=()
for pair in "${pairs[@]}"; do
    sides+=("$pair/ours" "$pair/bare")
done
printf '%s\n' "${sides[@]}" >"$counts/sides"
run_in_own_group xargs -a "$counts/sides" -P3 -I{} bash -c 'count_side "$1"' count_side {} >"$counts/instructions"

# Each pair is timed in a process of its own, so that no pair runs in the
# state that another pair's windows left. A pair that leaves its count of
# samples to the run takes three a side a round (nine in all, as one process
# took before); one that sets its own count takes it every round.
for round in 1 2 3; do
    for pair in "${pairs[@]}"; do
        run_in_own_group env KARUTA_ROUND_FIGURES="$counts/rounds" "$program" --benchmark_filter="^$pair/" \
            --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true \
            --benchmark_display_aggregates_only=true "$@" >&2 || {
            status=$?
            echo "benchmark.sh: timing $pair failed (status $status); its output is above." >&2
            exit "$status"
        }
    done
done
KARUTA_INSTRUCTIONS="$counts/instructions" "$program" --rounds-table="$counts/rounds"
