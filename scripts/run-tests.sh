#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
# The build and the suite each run in a process group of their own, so that
# however the script ends (Ctrl+C, SIGTERM) nothing it started runs on.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/runtime-folder.sh
source scripts/build-folder.sh
bash scripts/install-dependencies.sh
use_build_folder build
# Qt's runtime folder for the build's own Qt steps and every test, gone when
# the script ends.
ensure_runtime_folder
run_in_own_group bash scripts/build.sh "$build_dir"
# The tests' temporary files go in a folder of the script's own, so that a
# test stopped before its own clean-up leaves nothing behind either.
tests_tmp=$(mktemp -d -t run-tests.XXXXXX)
run_at_exit rm -rf -- "$tests_tmp"
run_in_own_group env TMPDIR="$tests_tmp" ctest --test-dir "$build_dir" --output-on-failure -j"${CTEST_PARALLEL_LEVEL:-$(nproc)}"
