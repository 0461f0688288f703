#!/usr/bin/env bash
# Three copies of the game play levels 1-10, 11-20 and 21-30 at once on one data folder where
# levels 1-20 were completed before. Each autoplayer checks what its own play changed (the
# others' diamonds are not its own), so all three pass; only levels 21-30 pay.
set -euo pipefail
rm -rf "$WORK"
mkdir -p "$WORK"
data=$WORK/data
fail() { echo "FAILED: $*"; for f in "$WORK"/*.out; do echo "== $f"; cat "$f"; done; exit 1; }
stored() { sqlite3 "$data/preferences.sqlite3" "SELECT value FROM prefs WHERE key = '$1'"; }

mkdir -p "$data"
sqlite3 "$data/preferences.sqlite3" \
  "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);
   INSERT INTO prefs VALUES ('Completed', 20), ('DiamonEarned', 80);"
pids=()
for range in 1-10 11-20 21-30; do
  "$TRIGON" --headless --data-dir "$data" --autoplay "$range" >"$WORK/$range.out" 2>&1 &
  pids+=($!)
done
for p in "${pids[@]}"; do wait "$p" || fail "a copy's autoplayer failed"; done

completed=$(stored Completed)
diamonds=$(stored DiamonEarned)
[[ $completed == 30 ]] || fail "\"Completed\" is $completed"
[[ $diamonds == 120 ]] || fail "\"DiamonEarned\" is $diamonds, expected 80 + 4 for each of levels 21-30"
echo "three copies: Completed $completed, DiamonEarned $diamonds"
