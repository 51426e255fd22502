#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer (leak checks on) and
# UndefinedBehaviorSanitizer, float casts included, into build-sanitized/, and
# runs every test there, the random soak among them. Any report fails the run.
# JOBS sets the build and test parallelism (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
jobs="${JOBS:-$(nproc)}"
flags="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer"
# Unoptimised, with line tables only: the instrumented build compiles about
# seven times faster than at -O2 -g, and the suite still runs in about a
# minute. Line tables are all a report's stack trace needs.
cmake -S . -B build-sanitized -DCMAKE_BUILD_TYPE=Sanitized -DCMAKE_CXX_FLAGS_SANITIZED="-O0 -g1" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" -DGRUMBLETUSK_SOAK_FRAMES=3000 >/dev/null
cmake --build build-sanitized -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
cd build-sanitized
ctest --output-on-failure -j"$jobs" "$@"
