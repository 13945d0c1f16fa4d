#!/usr/bin/env bash
# Builds the benchmarks and runs each pair (our game against bare Qt 6)
# headless, three times over, then prints the ratios. Further arguments go to
# the benchmark program (for instance --benchmark_filter=Deal).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh build -DKARUTA_BENCHMARKS=ON >/dev/null
QT_QPA_PLATFORM=offscreen build/bin/Benchmark-karuta \
    --benchmark_repetitions=3 --benchmark_display_aggregates_only=true "$@"
