#!/usr/bin/env bash
# Start-up time, peak memory and the processor time of a five-second pause, for the game window
# and for the smallest Qt window built the same way. Run under a display, e.g.
#   xvfb-run -a tests/e2e/measure.sh build-ui/marevold build-ui/tests/e2e/plain_window
set -euo pipefail
game=$1
plain=$2
runs=${RUNS:-5}

first_paint_ms() {  # program [args] -> milliseconds from launch to the first painted frame
    local data
    data=$(mktemp -d)
    local start
    start=$(date +%s%3N)
    local painted
    painted=$("$@" --data-dir "$data" --selftest-paint 2>/dev/null | awk '/first-paint-epoch-ms/ {print $2}')
    rm -rf "$data"
    echo $((painted - start))
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

peak_kb() {
    local data
    data=$(mktemp -d)
    /usr/bin/time -v "$@" --data-dir "$data" --selftest-paint 2>&1 >/dev/null |
        awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}'
    rm -rf "$data"
}

plain_paint_ms() {
    local start
    start=$(date +%s%3N)
    local painted
    painted=$("$plain" --selftest-paint 2>/dev/null | awk '/first-paint-epoch-ms/ {print $2}')
    echo $((painted - start))
}

game_times=$(for _ in $(seq 1 "$runs"); do first_paint_ms "$game"; done | median)
plain_times=$(for _ in $(seq 1 "$runs"); do plain_paint_ms; done | median)
game_rss=$(peak_kb "$game")
plain_rss=$(/usr/bin/time -v "$plain" --selftest-paint 2>&1 >/dev/null |
    awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}')
data=$(mktemp -d)
wait_cpu=$("$game" --data-dir "$data" --selftest-wait 2>/dev/null | awk '/wait-cpu-ms/ {print $2}')
rm -rf "$data"

echo "first frame (median of $runs): game ${game_times} ms, plain window ${plain_times} ms"
echo "peak resident memory: game ${game_rss} kB, plain window ${plain_rss} kB"
echo "processor time during a 5 s pause of the game: ${wait_cpu} ms"
