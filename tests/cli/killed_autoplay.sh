#!/usr/bin/env bash
# The game killed (SIGKILL) at random moments of an autoplay and started again each time, on one
# data folder: the store always opens and the stored progress never goes backwards.
# ROUNDS (default 8) and SEED choose how many kills and where.
set -euo pipefail
rm -rf "$WORK"
mkdir -p "$WORK"
data=$WORK/data
rounds=${ROUNDS:-8}
RANDOM=${SEED:-18}
fail() { echo "FAILED (round $round, seed ${SEED:-18}): $*"; cat "$WORK/err" 2>/dev/null; exit 1; }
# A game killed before it made its table has stored nothing yet.
stored() { sqlite3 "$data/preferences.sqlite3" "SELECT value FROM prefs WHERE key = '$1'" 2>/dev/null || true; }

round=0
completed=0
diamonds=0
for ((round = 1; round <= rounds; ++round)); do
  "$TRIGON" --headless --data-dir "$data" --autoplay 1-100 >/dev/null 2>"$WORK/err" &
  game=$!
  # Anywhere from its start to well into its levels: opening, playing, writing, closing.
  sleep "$(printf '0.%03d' $((RANDOM % 1000)))"
  kill -KILL "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  grep -E "damaged|cannot be written|could not" "$WORK/err" && fail "the store did not open cleanly"
  ls "$data" | grep -q damaged && fail "a store was moved aside as damaged"
  [[ $(sqlite3 "$data/preferences.sqlite3" "PRAGMA quick_check") == ok ]] ||
    fail "the store does not pass its check"
  now_completed=$(stored Completed)
  now_diamonds=$(stored DiamonEarned)
  ((${now_completed:-0} >= completed)) || fail "\"Completed\" went from $completed to $now_completed"
  ((${now_diamonds:-0} >= diamonds)) || fail "\"DiamonEarned\" went from $diamonds to $now_diamonds"
  completed=${now_completed:-0}
  diamonds=${now_diamonds:-0}
done
echo "killed $rounds times: \"Completed\" $completed, \"DiamonEarned\" $diamonds"
