#!/usr/bin/env bash
# Builds the benchmarks and runs each pair (our game against bare Qt 6)
# headless, five times in random order so that a busy machine weighs on both
# sides alike, then prints the median ratios. Further arguments go to the
# benchmark program (for instance --benchmark_filter=Deal).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh build -DKARUTA_BENCHMARKS=ON >/dev/null
QT_QPA_PLATFORM=offscreen build/bin/Benchmark-karuta \
    --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
    --benchmark_display_aggregates_only=true "$@"
