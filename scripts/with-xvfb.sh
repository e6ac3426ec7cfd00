#!/bin/bash
# usage: with-xvfb.sh [-s WxHxD] command args...
# Runs the command under a private Xvfb (safe to run several at once).
set -u
screen=1280x1024x24
if [ "${1:-}" = "-s" ]; then screen=$2; shift 2; fi
tmp=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xpid=$!
# The server writes its number once it takes clients: at once on a quiet machine, and within a
# bound far above that on a loaded one; a server that failed ends.
deadline=$((SECONDS + 180))
while [ $SECONDS -lt $deadline ]; do
  [ -s "$tmp/display" ] && break
  kill -0 $xpid 2>/dev/null || break
  sleep 0.025
done
if [ ! -s "$tmp/display" ]; then
  echo "with-xvfb: Xvfb failed to start" >&2
  cat "$tmp/xvfb.log" >&2
  rm -rf "$tmp"
  exit 97
fi
export DISPLAY=":$(head -n1 "$tmp/display")"
unset XAUTHORITY
"$@"
rc=$?
kill $xpid 2>/dev/null
wait $xpid 2>/dev/null
rm -rf "$tmp"
exit $rc
