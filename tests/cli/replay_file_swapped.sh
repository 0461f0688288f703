#!/usr/bin/env bash
# A replay file swapped for a FIFO between the moment its name is looked at and the moment it
# is opened (strace holds the open back while the file is swapped): the game checks what it
# opened, refuses it at once (exit status 2) and never waits for a writer.
set -euo pipefail
rm -rf "$WORK"
mkdir -p "$WORK"
file=$WORK/gestures.txt
printf 'press 10 10 0.5\nrelease 10 10 0.6\n' >"$file"
(sleep 0.5; rm "$file"; mkfifo "$file") &
status=0
timeout 20 strace -f -qq -o /dev/null -P "$file" -e trace=openat \
  -e inject=openat:delay_enter=1500000 \
  "$TRIGON" --headless --data-dir "$WORK/data" --replay "$file" 2>"$WORK/err" || status=$?
wait
if ((status != 2)) || ! grep -q "not a plain file" "$WORK/err"; then
  echo "FAILED: exited $status (124: it waited on the FIFO)"
  cat "$WORK/err"
  exit 1
fi
echo "a FIFO swapped in is refused"
