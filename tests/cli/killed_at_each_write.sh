#!/usr/bin/env bash
# The game killed at each durable write in turn (strace turns its Nth fdatasync into a SIGKILL),
# then started again on the same folder to finish: the level is won and paid once, the daily's
# day counted once, and no kept level is dropped, wherever the kill came.
# KILLS=N instead kills N runs at random writes (SEED picks them), LEVELS=A-B chooses the levels.
set -euo pipefail
rm -rf "$WORK"
mkdir -p "$WORK"
export TZ=UTC
levels=${LEVELS:-1-1}
first=${levels%-*}
last=${levels#*-}
RANDOM=${SEED:-24}
fail() { echo "FAILED (killed at write $n of $what): $*"; cat "$WORK/again" 2>/dev/null; exit 1; }
stored() { sqlite3 "$data/preferences.sqlite3" "SELECT value FROM prefs WHERE key = '$1'"; }
# Exit status 0: the run ended before its Nth write.
killedAt() {
  { strace -f -qq -o /dev/null -e trace=fdatasync -e inject=fdatasync:signal=SIGKILL:when="$1" \
    "$TRIGON" --headless --data-dir "$data" "${@:2}" >/dev/null 2>&1; } 2>/dev/null
}
if ! strace -qq -o /dev/null -e trace=fdatasync true 2>/dev/null; then
  echo "FAILED: strace cannot trace here (scripts/deps installs it)"
  exit 1
fi

# How many durable writes a whole run makes.
writes() {
  data=$WORK/count
  rm -rf "$data"
  "${@:2}"
  strace -f -qq -o "$WORK/count.trace" -e trace=fdatasync \
    "$TRIGON" --headless --data-dir "$data" "${@:3}" >/dev/null 2>&1
  grep -c fdatasync "$WORK/count.trace"
}
seedYesterday() {
  mkdir -p "$data"
  sqlite3 "$data/preferences.sqlite3" \
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);
     INSERT INTO prefs VALUES ('DailySolved', $(date -d yesterday +%Y%m%d)), ('DailyStreak', 1);"
}
nothing() { :; }

kills=0
check() {  # what seed game-options... : every kill point of one kind of run
  what=$1
  local seed=$2
  shift 2
  local total
  total=$(writes "$what" "$seed" "$@")
  local points
  if [[ -n ${KILLS:-} ]]; then
    points=$(for ((k = 0; k < KILLS; ++k)); do echo $((RANDOM % total + 1)); done)
  else
    points=$(seq 1 "$total")
  fi
  for n in $points; do
    data=$WORK/run
    rm -rf "$data"
    $seed
    killedAt "$n" "$@" && continue
    kills=$((kills + 1))
    "$TRIGON" --headless --data-dir "$data" "$@" >"$WORK/again" 2>&1 || fail "the next run failed"
    grep -q "were dropped" "$WORK/again" && fail "the kept level was dropped"
    if [[ $what == daily ]]; then
      [[ $(stored DailyStreak) == 2 ]] || fail "\"DailyStreak\" is $(stored DailyStreak), not 2"
      [[ $(stored DailySolved) == $(date +%Y%m%d) ]] || fail "today's daily is not stored"
    else
      [[ $(stored Completed) == "$last" ]] || fail "\"Completed\" is $(stored Completed)"
      local diamonds=$((4 * (last - first + 1)))
      [[ $(stored DiamonEarned) == "$diamonds" ]] ||
        fail "\"DiamonEarned\" is $(stored DiamonEarned), not $diamonds"
    fi
  done
}

check "levels $levels" nothing --autoplay "$levels"
check daily seedYesterday --daily --autoplay
echo "killed $kills times at a durable write: nothing paid twice, counted twice or lost"
