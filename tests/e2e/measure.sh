#!/usr/bin/env bash
# Start-up time, peak memory and the processor time of a five-second pause, for the game window
# and for the smallest Qt window built the same way. Run under a display, e.g.
#   xvfb-run -a -s "-screen 0 1024x768x24" tests/e2e/measure.sh \
#       build-rel/tests/e2e/window_probe build-rel/tests/e2e/plain_window build-rel/marevold-cli
# window_probe is the game window with the measuring probes (the program itself has none).
# With marevold-cli given, every start finds a player's data folder: the settings file, the
# users file, the default map and the window's placement; without it the folder is empty.
# The two windows start in turn, RUNS times each (default 11); medians, and their ratio.
set -euo pipefail
game=$1
plain=$2
cli=${3:-}
runs=${RUNS:-11}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
template=$work/template
mkdir -p "$template"
source "$(dirname "$0")/player_folder.sh"
if [ -n "$cli" ]; then make_player_folder "$cli" "$template"; fi
fresh_data() {
    rm -rf "$work/data"
    cp -r "$template" "$work/data"
    echo "$work/data"
}

epoch_ms() { date +%s%3N; }
paint_ms() {  # program [args] -> milliseconds from launch to the first painted frame
    local start painted
    start=$(epoch_ms)
    "$@" --selftest-paint >"$work/frame" 2>/dev/null
    painted=$(awk '/first-paint-epoch-ms/ {print $2}' "$work/frame")
    echo $((painted - start))
}
frame_cpu() {  # the processor time of the start up to that frame, from paint_ms's run
    awk '/first-frame-cpu-ms/ {print $2}' "$work/frame"
}
peak_kb() {  # program [args] -> peak resident kB of the whole run (which ends after the frame)
    /usr/bin/time -v -o "$work/time" "$@" --selftest-paint >"$work/paint" 2>/dev/null
    awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}' "$work/time"
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
ratio() { awk -v g="$1" -v p="$2" 'BEGIN {if (g == "" || p == "") print "-"; else printf "%.2f", g / p}'; }

: >"$work/game_ms"
: >"$work/plain_ms"
: >"$work/game_kb"
: >"$work/plain_kb"
: >"$work/game_first_kb"
: >"$work/game_cpu"
: >"$work/plain_cpu"
for _ in $(seq 1 "$runs"); do
    paint_ms "$game" --data-dir "$(fresh_data)" >>"$work/game_ms"
    frame_cpu >>"$work/game_cpu"
    paint_ms "$plain" >>"$work/plain_ms"
    frame_cpu >>"$work/plain_cpu"
    peak_kb "$game" --data-dir "$(fresh_data)" >>"$work/game_kb"
    awk '/first-frame-peak-kb/ {print $2}' "$work/paint" >>"$work/game_first_kb"
    peak_kb "$plain" >>"$work/plain_kb"
done
game_ms=$(median <"$work/game_ms")
plain_ms=$(median <"$work/plain_ms")
game_kb=$(median <"$work/game_kb")
game_first_kb=$(median <"$work/game_first_kb")
game_cpu=$(median <"$work/game_cpu")
plain_cpu=$(median <"$work/plain_cpu")
plain_kb=$(median <"$work/plain_kb")
# The pause runs with the sound started and the melody playing: the peak memory of a game.
/usr/bin/time -v "$game" --data-dir "$(fresh_data)" --selftest-wait >"$work/wait" 2>&1
wait_cpu=$(awk '/wait-cpu-ms/ {print $2}' "$work/wait")
wait_kb=$(awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}' "$work/wait")
# The same with the melody switched off in "mrvd.ini" (it is on unless the player switched it off).
quiet=$(fresh_data)
printf '[Sound]\r\nMusic=0\r\n' >>"$quiet/mrvd.ini"
/usr/bin/time -v "$game" --data-dir "$quiet" --selftest-wait >"$work/quiet" 2>&1
quiet_cpu=$(awk '/wait-cpu-ms/ {print $2}' "$work/quiet")
quiet_kb=$(awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}' "$work/quiet")

echo "first frame (median of $runs): game ${game_ms} ms, plain window ${plain_ms} ms," \
    "ratio $(ratio "$game_ms" "$plain_ms")"
echo "processor time up to the first frame (median): game ${game_cpu} ms," \
    "plain window ${plain_cpu} ms, ratio $(ratio "$game_cpu" "$plain_cpu")"
echo "  game runs: $(tr '\n' ' ' <"$work/game_ms")"
echo "  plain runs: $(tr '\n' ' ' <"$work/plain_ms")"
echo "peak resident memory up to the first frame (median): game ${game_first_kb} kB," \
    "plain window ${plain_kb} kB, difference $(((game_first_kb - plain_kb) / 1024)) MB"
echo "peak resident memory of the start, the sound started after the first frame (median):" \
    "game ${game_kb} kB, difference $(((game_kb - plain_kb) / 1024)) MB"
echo "processor time during a 5 s pause of the game: ${wait_cpu} ms;" \
    "peak resident memory with the melody playing: ${wait_kb} kB"
echo "the same with the melody off: ${quiet_cpu} ms; peak resident memory: ${quiet_kb} kB"
