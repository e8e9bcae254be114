#!/usr/bin/env bash
# How long a second start takes while a game runs on the same data folder: with the game
# listening, with the game stopped (SIGSTOP: its socket takes the request but nobody reads it)
# and with its socket gone. Run under a display, e.g.
#   xvfb-run -a tests/e2e/measure_second_start.sh build/marevold
set -euo pipefail
program=$1
runs=${RUNS:-11}
data=$(mktemp -d)
pid=""
cleanup() {
    if [ -n "$pid" ]; then kill -CONT "$pid" 2>/dev/null || true; kill "$pid" 2>/dev/null || true; fi
    rm -rf "$data"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; exit 1; }
source "$(dirname "$0")/game_window.sh"
start_game "$program" --data-dir "$data" --seed 7 2>/dev/null
sleep 1

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
second_start_ms() {
    local start
    start=$(date +%s%N)
    "$program" --data-dir "$data" 2>/dev/null
    echo $(( ($(date +%s%N) - start) / 1000000 ))
}
measure() {  # label
    local times
    times=$(for _ in $(seq 1 "$runs"); do second_start_ms; done)
    echo "$1: median $(echo "$times" | median) ms, most $(echo "$times" | sort -n | tail -1) ms ($runs runs)"
}

measure "game listening"
kill -STOP "$pid"
measure "game stopped"
kill -CONT "$pid"
sleep 0.5
# The game's socket is named after its lock file.
key=$(printf '%s' "$data/one_inst_mrvd_memfile.lock" | sha1sum | cut -c1-16)
socket="${TMPDIR:-/tmp}/one_inst_mrvd_memfile-$key"
[ -S "$socket" ] || { echo "no socket at $socket"; exit 1; }
rm -f "$socket"
measure "socket gone"
