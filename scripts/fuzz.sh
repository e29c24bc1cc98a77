#!/usr/bin/env bash
# Runs the mutation runner (build/duel_fuzz) for longer than ctest's short budget.
# Usage: scripts/fuzz.sh TARGET SECONDS [SEED] [JOBS]
#   TARGET: content, recordings, scripts, prefs or all; SEED defaults to the current time (printed,
#   so a run can be repeated), JOBS to the cores less two.
# Findings are printed with their seed and mutant index and kept under build/fuzz/TARGET/findings/;
# `build/duel_fuzz ... --seed SEED --index N` reruns one of them. Exit code 1 when anything was found.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: scripts/fuzz.sh TARGET SECONDS [SEED] [JOBS]}
seconds=${2:?usage: scripts/fuzz.sh TARGET SECONDS [SEED] [JOBS]}
seed=${3:-$(date +%s)}
cores=$(nproc)
jobs=${4:-$(( cores > 3 ? cores - 2 : 1 ))}
build=${DUEL_BUILD_DIR:-"$root/build"}
echo "fuzz.sh: $target for $seconds s, seed $seed, $jobs jobs"
exec "$build/duel_fuzz" --duel "$build/duel" --assets "$root/assets" --data "$root/tests/data" \
  --work "$build/fuzz/$target" --target "$target" --seed "$seed" --seconds "$seconds" \
  --count 100000000 --jobs "$jobs"
