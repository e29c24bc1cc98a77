#!/usr/bin/env bash
# Records again the duels kept as regression tests (tests/data/duels/*.json), each a short bot
# duel that exercises one behaviour. A change meant to alter how duels play makes their replay
# differ (ctest duel.recorded.*, exit code 4 naming the turn); record them again with this script
# and commit the new recordings together with the change.
# Usage: scripts/record-duels.sh [path/to/duel]      (default: build/duel)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
duel=${1:-"$root/build/duel"}
out="$root/tests/data/duels"
mkdir -p "$out"

# name, seed, first level, weapons the bot throws in turn
while read -r name seed level weapons; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  "$duel" --headless --autoplay --levels 1 --seed "$seed" --first-level "$level" \
    --bot-weapons "$weapons" --record "$out/$name.json" > /dev/null
  # The replay must match; its duel line shows the weapon's throws, hits and damage.
  replayed=$("$duel" --headless --replay "$out/$name.json")
  echo "recorded $name: ${replayed%%$'\n'*}"
done < "$root/tests/data/duels/duels.txt"
