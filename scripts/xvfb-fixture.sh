#!/bin/bash
# usage: xvfb-fixture.sh start|stop DIR
# Starts (or stops) the private Xvfb that a CTest run shares; DIR/display holds its number and
# DIR/pid its process.
set -u
action=$1
dir=$2
stop() {
  if [ -s "$dir/pid" ]; then
    kill "$(cat "$dir/pid")" 2>/dev/null
  fi
  rm -f "$dir/pid" "$dir/display"
}
case "$action" in
  stop) stop; exit 0 ;;
  start) ;;
  *) echo "usage: $0 start|stop DIR" >&2; exit 2 ;;
esac
mkdir -p "$dir"
stop
setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
  3>"$dir/display.new" </dev/null >"$dir/xvfb.log" 2>&1 &
echo $! >"$dir/pid"
# The server writes its number once it takes clients: at once on a quiet machine, and within a
# bound far above that on a loaded one; a server that failed ends.
deadline=$((SECONDS + 180))
while [ $SECONDS -lt $deadline ]; do
  [ -s "$dir/display.new" ] && break
  kill -0 "$(cat "$dir/pid")" 2>/dev/null || break
  sleep 0.025
done
if [ ! -s "$dir/display.new" ]; then
  echo "xvfb-fixture: Xvfb failed to start" >&2
  cat "$dir/xvfb.log" >&2
  stop
  exit 1
fi
mv "$dir/display.new" "$dir/display"
echo "display :$(head -n1 "$dir/display")"
