#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
# Given a build folder and CMake options, it builds and tests that build
# instead (CI's sanitizer pass). The folder stays locked until the suite ends,
# so that no other build of ours relinks the tests under it. The build and
# the suite each run in a process group of their own, so that however the
# script ends (Ctrl+C, SIGTERM) nothing it started runs on.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-folder.sh
bash scripts/install-dependencies.sh
use_build_folder "${1:-build}"
shift || true
build_in_folder "$@"
# The tests take Qt's runtime folder from the build, and their temporary
# files go in a folder of the script's own, so that a test stopped before its
# own clean-up leaves nothing behind either.
make_temp_folder tests_tmp run-tests.XXXXXX
run_in_own_group env TMPDIR="$tests_tmp" ctest --test-dir "$build_dir" --output-on-failure --no-tests=error \
    -j"${CTEST_PARALLEL_LEVEL:-$(nproc)}"
