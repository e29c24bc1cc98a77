#!/usr/bin/env bash
# Long autoplay soak, kept out of ctest: plays LEVELS levels for each of SEEDS seeds (several at
# once) and checks what must hold over a long session:
#  - the run exits 0 with nothing on standard error;
#  - every level is decided (a winner, never cut off at its time bound), and the summary agrees;
#  - the level goes up by one after a player's win and stays after a loss;
#  - the coins stored at the end are never negative and the stored level matches the last win.
# Usage: scripts/soak.sh [SEEDS] [LEVELS] [JOBS] [path/to/duel]   (defaults: 40 30 8 build/duel)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seeds=${1:-40}
levels=${2:-30}
jobs=${3:-8}
duel=${4:-"$root/build/duel"}
work=$(mktemp -d "${TMPDIR:-/tmp}/duel-soak.XXXXXX")
trap 'rm -rf "$work"' EXIT

play() {  # seed: one session of $levels levels on a fresh preference file
  local seed=$1
  local rc=0
  "$duel" --headless --autoplay --levels "$levels" --seed "$seed" --prefs "$work/$seed.db" \
    > "$work/$seed.out" 2> "$work/$seed.err" || rc=$?
  echo "$rc" > "$work/$seed.rc"
}
export -f play
export duel levels work

start=$(date +%s)
seq 1 "$seeds" | xargs -P "$jobs" -I{} bash -c 'play {}'
elapsed=$(( $(date +%s) - start ))

python3 - "$work" "$seeds" "$levels" "$elapsed" <<'PY'
import json, sqlite3, sys
work, seeds, levels, elapsed = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
faults, duels, wins, turns, game_seconds, top = [], 0, 0, 0, 0.0, 0
for seed in range(1, seeds + 1):
    where = f"seed {seed}"
    rc = int(open(f"{work}/{seed}.rc").read())
    err = open(f"{work}/{seed}.err", errors="replace").read().strip()
    if rc != 0: faults.append(f"{where}: exit code {rc}: {err[:300]}")
    elif err: faults.append(f"{where}: standard error: {err[:300]}")
    lines = [json.loads(l) for l in open(f"{work}/{seed}.out") if l.strip()]
    rows = [l for l in lines if "level" in l]
    summary = next((l["summary"] for l in lines if "summary" in l), None)
    if len(rows) != levels: faults.append(f"{where}: {len(rows)} levels played, not {levels}")
    if summary is None: faults.append(f"{where}: no summary"); continue
    if summary.get("cutOff", 0) != 0: faults.append(f"{where}: {summary['cutOff']} duels cut off")
    expected = rows[0]["level"] if rows else 1
    for r in rows:
        duels += 1; turns += r.get("turns", 0); game_seconds += r.get("gameSeconds", 0.0)
        if r.get("timedOut"): faults.append(f"{where}: level {r['level']} cut off")
        if r.get("winner") not in ("player", "opponent"): faults.append(f"{where}: level {r['level']} undecided ({r.get('winner')})")
        if r["level"] != expected: faults.append(f"{where}: level {r['level']} played where {expected} was due")
        if r.get("winner") == "player": wins += 1; expected = r["level"] + 1
        else: expected = r["level"]
    top = max(top, expected - 1)
    if summary.get("duels") != len(rows): faults.append(f"{where}: summary counts {summary.get('duels')} duels, {len(rows)} played")
    db = sqlite3.connect(f"{work}/{seed}.db")
    prefs = dict(db.execute("SELECT key, value FROM prefs").fetchall())
    coins = prefs.get("CoinsAmount", 0)
    if not isinstance(coins, int) or coins < 0: faults.append(f"{where}: stored coins {coins!r}")
    stored = prefs.get("HighScoreLevel")
    if stored is not None and stored != expected: faults.append(f"{where}: stored level {stored}, {expected} was due")
print(f"soak: {seeds} seeds x {levels} levels: {duels} duels, {wins} player wins, {turns} turns, "
      f"{game_seconds:.0f} game seconds, highest level reached {top}, {elapsed} s, {len(faults)} faults")
for f in faults: print("soak fault:", f)
sys.exit(1 if faults else 0)
PY
