#!/bin/bash
# The processor time and memory a player's machine spends on Tavelin: the program runs on a
# private X server of 1280x800, is taken from its main menu into play, and is played for SECONDS
# (default 60) with the keys the end-to-end test holds (run left and right, up and down, shoot,
# jump) while its processor time and peak resident memory are read from /proc. The same is then
# measured for a window that only clears itself (bench/ClearOnlyWindow.cpp). Prints one line per
# program: CPU as a percentage of one core per second of play, and peak RSS in MB.
#
#   bench/GameCpuBench.sh BUILD_DIR [SECONDS]
#
# BUILD_DIR holds bin/tavelin, bin/ClearOnlyWindow and share/velmora/tavelin (an optimised build,
# e.g. build/release). Needs Xvfb and xdotool.
set -eu
build=$(cd "${1:?usage: GameCpuBench.sh BUILD_DIR [SECONDS]}" && pwd)
seconds=${2:-60}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup()
{
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# A private X server; its display number arrives through -displayfd.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
export SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null VELMORA_ALERTS=stderr HOME="$work" XDG_DATA_HOME="$work/data"

ticks_per_second=$(getconf CLK_TCK)
# user + system ticks of a process.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
peak_rss_mb() { awk '/VmHWM/ {printf "%.0f", $2 / 1024}' "/proc/$1/status"; }

# Measures the running program_pid over the play time while keys() plays; prints the figures.
measure()
{
    local name=$1 keys=$2
    local start end
    start=$(cpu_ticks "$program_pid")
    local began=$(date +%s.%N)
    $keys
    local finished=$(date +%s.%N)
    end=$(cpu_ticks "$program_pid")
    local rss
    rss=$(peak_rss_mb "$program_pid")
    awk -v n="$name" -v t=$((end - start)) -v hz="$ticks_per_second" -v a="$began" -v b="$finished" -v r="$rss" \
        'BEGIN { printf "%-12s CPU %6.1f %% of a core over %.1f s, peak RSS %s MB\n", n, 100 * t / hz / (b - a), b - a, r }'
}

# The end-to-end test's keys, in turns, for the whole play time.
play_keys()
{
    local end=$((SECONDS + seconds))
    local turn=0
    local patterns=("Left space b" "Right Up space" "Left Down space" "Right space b")
    while [ $SECONDS -lt $end ]; do
        local held=${patterns[$((turn % 4))]}
        xdotool keydown $held
        sleep 2
        xdotool keyup $held
        turn=$((turn + 1))
    done
}
idle_wait() { sleep "$seconds"; }

# The Play button's centre, from the built layout of the main menu.
read -r play_x play_y < <(python3 - "$build/share/velmora/tavelin/Graphics/GUI/MainMenu/Widgets.json" <<'PY'
import json, sys
layout = json.load(open(sys.argv[1]))
play = next(c for c in layout["Children"] if c.get("Name") == "Play")
px, py = (float(v) for v in play["Position"].split("|"))
bx, by, bw, bh = (float(v) for v in play["Bounds"].split("|"))
print(int(px + bx + bw / 2), int(py + by + bh / 2))
PY
)

(cd "$build/bin" && exec ./tavelin) > "$work/tavelin.log" 2>&1 &
program_pid=$!
xdotool search --sync --name Tavelin > /dev/null
# The main menu's fade-in, then Play through raw mouse motion (from the top-left corner).
sleep 6
xdotool mousemove_relative -- -3000 -3000
sleep 0.2
xdotool mousemove_relative -- "$play_x" "$play_y"
sleep 0.3
xdotool mousedown 1
sleep 0.3
xdotool mouseup 1
# The game screen's fade-in and fly-in.
sleep 5
measure tavelin play_keys
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true

"$build/bin/ClearOnlyWindow" $((seconds + 30)) > "$work/clear.log" 2>&1 &
program_pid=$!
xdotool search --sync --name "Clear only" > /dev/null
sleep 2
measure clear-only idle_wait
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=""
