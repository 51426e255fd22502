#!/usr/bin/env bash
# Sets up and builds into build/: everything, or only the targets named
# (tools/play.sh builds just the game). JOBS sets the parallelism (default:
# all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build -j"${JOBS:-$(nproc)}" "${targets[@]}"
