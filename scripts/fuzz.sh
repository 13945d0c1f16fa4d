#!/usr/bin/env bash
# Fuzzes the layout record reader for SECONDS (default 60), starting from the
# committed corpus plus every record the program holds. Needs clang; installs
# nothing. Fails on the first crash; the crashing input lands in the build
# folder (build-fuzz/).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-folder.sh
# The fuzzer reads a limit of 0 or below as none at all, and one past its
# integers as anything.
seconds=${1-60}
if (($# > 1)) || [[ ! $seconds =~ ^[1-9][0-9]{0,8}$ ]]; then
    echo "fuzz.sh takes one whole number of seconds above 0 (default: 60), not: $*" >&2
    exit 2
fi
use_preset fuzz
build_with_preset

# The fuzzer adds what it finds to its corpus folder: work on a copy of our
# own, gone when the script ends.
make_temp_folder corpus fuzz-corpus.XXXXXX
cp fuzz/corpus/* "$corpus"/
"$build_dir/bin/LayoutRecordSeeds" "$corpus"

run_in_own_group "$build_dir/bin/LayoutRecordFuzzer" -max_total_time="$seconds" -artifact_prefix="$build_dir/" "$corpus"
