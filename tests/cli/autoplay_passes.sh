#!/usr/bin/env bash
# One process plays a range of levels several times over, the scenes loaded afresh between the
# passes: every pass passes, nothing is logged as an error, and the resident memory after the
# last pass is within 2 MB of the first's.
set -euo pipefail
rm -rf "$WORK"
mkdir -p "$WORK"
fail() { echo "FAILED: $*"; cat "$WORK/out" "$WORK/err"; exit 1; }

"$TRIGON" --headless --data-dir "$WORK/data" --autoplay 1-10 --passes 4 >"$WORK/out" 2>"$WORK/err" ||
  fail "the passes did not all pass"
grep -q "autoplay: 40 passed, 0 failed" "$WORK/out" || fail "no closing line for 40 levels"
if grep -q "error" "$WORK/err"; then fail "an error line was logged"; fi
# AddressSanitizer holds freed memory in quarantine: under it the resident figure says nothing.
if [[ $(ldd "$TRIGON" 2>/dev/null) == *libasan* ]]; then
  echo "resident memory not compared: built with AddressSanitizer"
  exit 0
fi
first=$(sed -n 's/^pass 1 of 4: .*resident \([0-9.]*\) MB$/\1/p' "$WORK/out")
last=$(sed -n 's/^pass 4 of 4: .*resident \([0-9.]*\) MB$/\1/p' "$WORK/out")
[[ -n $first && -n $last ]] || fail "no resident memory after the first and the last pass"
awk -v a="$first" -v b="$last" 'BEGIN { exit !(b - a <= 2.0) }' ||
  fail "resident memory grew from $first MB to $last MB over the passes"
echo "resident memory: $first MB after the first pass, $last MB after the last"
