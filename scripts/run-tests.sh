#!/usr/bin/env bash
# Installs what is missing, builds with a test preset of CMakePresets.json
# (default: everything) and runs its whole suite:
#
#   bash scripts/run-tests.sh [PRESET]
#
# The build folder stays held until the suite ends, so that no other build of
# ours relinks the tests under it. The build and the suite each run in a
# process group of their own, so that however the script ends (Ctrl+C,
# SIGTERM) nothing it started runs on.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-folder.sh
bash scripts/install-dependencies.sh
presets=$(cmake --list-presets=test | sed -n 's/^  "\([^"]*\)".*/\1/p')
if (($# > 1)) || ! grep -qxF -- "${1:-default}" <<<"$presets"; then
    echo "run-tests.sh takes one test preset, $(paste -sd / <<<"$presets") (default: default), not: $*" >&2
    exit 2
fi
use_preset "${1:-default}"
build_with_preset
run_in_own_group ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j"${CTEST_PARALLEL_LEVEL:-$(nproc)}"
