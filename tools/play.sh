#!/usr/bin/env bash
# Sets up, builds the game (not its tests) and starts it. Extra arguments go
# to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh grumbletusk
exec build/grumbletusk "$@"
