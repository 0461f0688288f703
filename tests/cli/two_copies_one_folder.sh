#!/usr/bin/env bash
# Two copies of the game on one data folder: the first is paused just after it read the store
# while the second plays further; then the first plays its levels. Neither may roll back what
# the other saved.
set -euo pipefail
rm -rf "$WORK"
mkdir -p "$WORK"
data=$WORK/data
# Nothing this script started may outlive it (a copy left waiting on the pipe would hold the
# test's output open).
cleanup() { for p in $(jobs -p); do kill -CONT "$p" 2>/dev/null; kill -KILL "$p" 2>/dev/null; done; }
trap cleanup EXIT
fail() { echo "FAILED: $*"; for f in "$WORK"/*.out; do echo "== $f"; cat "$f"; done; exit 1; }
stored() { sqlite3 "$data/preferences.sqlite3" "SELECT value FROM prefs WHERE key = '$1'"; }

# A first run has made the store, pressed Play once and finished level 1.
"$TRIGON" --headless --data-dir "$data" --autoplay 1-1 >"$WORK/first.out" 2>&1 ||
  fail "the first run failed"

# The first copy writes its gestures into a pipe: opening it waits for a reader, after the copy
# has read the store and before it plays. It is paused while it waits there.
mkfifo "$WORK/gestures"
"$TRIGON" --headless --data-dir "$data" --autoplay 1-3 --gestures "$WORK/gestures" \
  >"$WORK/behind.out" 2>&1 &
behind=$!
for _ in $(seq 3000); do
  [[ $(cat "/proc/$behind/wchan" 2>/dev/null) == wait_for_partner ]] && break
  kill -0 "$behind" 2>/dev/null || fail "the first copy ended early"
  sleep 0.01
done
kill -STOP "$behind"
# Opened for reading and writing, the pipe opens at once; the paused copy's open goes through
# when it is resumed.
exec 3<>"$WORK/gestures"
cat <&3 >/dev/null &
[[ $(stored Completed) == 1 ]] || fail "the first copy was paused too late"

"$TRIGON" --headless --data-dir "$data" --autoplay 1-8 >"$WORK/ahead.out" 2>&1 &
ahead=$!
for _ in $(seq 1200); do
  grep -q "^autoplay:" "$WORK/ahead.out" && break
  kill -0 "$ahead" 2>/dev/null || break
  sleep 0.05
done
# Resumed before the other copy closes: a write it had waited for gets its turn.
kill -CONT "$behind"
wait "$ahead" || fail "the copy that played on did not pass"
wait "$behind" || true  # its reward checks see the other copy's progress: only the store counts

completed=$(stored Completed)
diamonds=$(stored DiamonEarned)
[[ $completed == 8 ]] || fail "\"Completed\" is $completed after levels 1-8 were played, expected 8"
((diamonds >= 32)) || fail "\"DiamonEarned\" is $diamonds, expected at least 32 for 8 levels"
if grep -h "error" "$WORK"/*.out; then fail "an error line was logged"; fi
echo "two copies: Completed $completed, DiamonEarned $diamonds"
