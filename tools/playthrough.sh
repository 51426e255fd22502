#!/usr/bin/env bash
# Remakes the recorded playthroughs (tests/playthroughs/levelN.txt) with the
# search in tests/search.cpp, from each level's plan there (seed, budget,
# hints). Needs a built tree (tools/build.sh).
#   tools/playthrough.sh 13            one level
#   tools/playthrough.sh 13 18 27      several, side by side
#   tools/playthrough.sh all           levels 6 to 30
# SEEDS=n,n,... (tried in turn) or ITERATIONS=n override the plan's; JOBS=n
# searches at once (default 8); PACE=repress,hold a faster pace than the
# plan's (to learn what a level needs); BIN=path runs another build's binary.
# Each search's log is build/playthrough-logs/levelN.log (levelN-seedsN,...
# .log with SEEDS); an unfinished search leaves its furthest input in
# /tmp/levelN.partial.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
levels=("$@")
if [[ ${#levels[@]} -eq 0 ]]; then
  echo "usage: tools/playthrough.sh LEVEL... | all" >&2
  exit 2
fi
if [[ ${levels[0]} == all ]]; then levels=($(seq 6 30)); fi
mkdir -p build/playthrough-logs
search() {
  log=build/playthrough-logs/level$1${SEEDS:+-seeds$SEEDS}${PACE:+-pace$PACE}.log
  env PLAYTHROUGH_SEARCH=$1 ${SEEDS:+PLAYTHROUGH_SEEDS=$SEEDS} ${ITERATIONS:+PLAYTHROUGH_ITERATIONS=$ITERATIONS} \
    ${PACE:+PLAYTHROUGH_PACE=$PACE} \
    "${BIN:-build/grumbletusk_tests}" --gtest_also_run_disabled_tests --gtest_filter='*SearchScript*' \
    >"$log" 2>&1 && status=ok || status=FAILED
  echo "level $1: $status: $(grep -h '^level .*tries' "$log" | tail -n 1 || echo 'no result')"
}
export -f search
printf '%s\n' "${levels[@]}" | xargs -P "${JOBS:-8}" -I{} bash -c 'search {}'
