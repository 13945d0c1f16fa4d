#!/usr/bin/env bash
# Configures and builds into the folder given (default: build), holding it
# against other builds of ours. Further arguments are CMake options, then
# --target and the targets to build (default: everything).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-folder.sh
use_build_folder "${1:-build}"
shift || true
build_in_folder "$@"
