#!/usr/bin/env bash
# Configures and builds into the folder given (default: build), passing on
# any further CMake options.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-folder.sh
source scripts/runtime-folder.sh
build_dir=$(resolve_build_folder "${1:-build}")
shift || true
refuse_unless_build_folder "$build_dir"
configure_afresh_if_moved "$build_dir"
# The build runs Qt programs (the picture tool, the tests' discovery), which
# would otherwise leave a runtime folder in /tmp when run on their own.
ensure_runtime_folder
cmake "${build_fresh[@]}" -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build_dir" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
