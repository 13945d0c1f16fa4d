#!/usr/bin/env bash
# Fuzzes the layout record reader for SECONDS (default 60), starting from the
# committed corpus plus every record the program holds. Needs clang; installs
# nothing. Fails on the first crash; the crashing input lands in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build_dir=build-fuzz

cmake -S . -B "$build_dir" -DCMAKE_CXX_COMPILER=clang++ -DKARUTA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" -j"$(nproc)" --target LayoutRecordFuzzer LayoutRecordSeeds

# The fuzzer adds what it finds to its corpus folder: work on a copy.
corpus="$build_dir/fuzz-corpus"
rm -rf "$corpus"
mkdir -p "$corpus"
cp fuzz/corpus/* "$corpus"/
"$build_dir/bin/LayoutRecordSeeds" "$corpus"

"$build_dir/bin/LayoutRecordFuzzer" -max_total_time="$seconds" -artifact_prefix="$build_dir/" "$corpus"
