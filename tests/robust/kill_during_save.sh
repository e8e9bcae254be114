#!/usr/bin/env bash
# kill -9 while the game saves: marevold-cli plays a battle and saves after every shot, and is
# killed at a random moment, again and again. Each time the next start must find "mrvd.sav"
# whole — the previous save or the new one — load it and find the battle sound (`check`).
# Usage: kill_during_save.sh MAREVOLD_CLI [ROUNDS]
set -euo pipefail
cli=$1
rounds=${2:-40}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

script() {
    echo "set pause 0"
    echo "map generate"
    echo "map apply"
    for row in $(seq 1 15); do
        for column in А Б В Г Д Е Ж З И К Л М Н О П; do
            echo "click computer $column$row"
            echo "save"
        done
    done
}
script >"$data/script.txt"

# The first save, whole, so that there is always a previous one.
head -5 "$data/script.txt" | "$cli" --data-dir "$data" --seed 1 >/dev/null
[ "$(stat -c %s "$data/mrvd.sav")" -eq 1728 ] || fail "the first save is not whole"

killed=0
for round in $(seq 1 "$rounds"); do
    "$cli" --data-dir "$data" --seed "$round" <"$data/script.txt" >/dev/null 2>&1 &
    pid=$!
    # Somewhere between the start and the end of a run of saves.
    sleep "0.$(printf '%02d' $((RANDOM % 60 + 5)))"
    if kill -9 "$pid" 2>/dev/null; then killed=$((killed + 1)); fi
    wait "$pid" 2>/dev/null || true
    size=$(stat -c %s "$data/mrvd.sav")
    [ "$size" -eq 1728 ] || fail "round $round: mrvd.sav has $size bytes"
    out=$(printf 'load\ncheck\nstate\nquit\n' | "$cli" --data-dir "$data" --seed 1)
    grep -q '^check: ok$' <<<"$out" || fail "round $round: $(grep -m1 '^check:' <<<"$out")"
    grep -q '^error:' <<<"$out" && fail "round $round: $(grep -m1 '^error:' <<<"$out")"
    grep -q '^GamePhase=[2-5]$\|^GamePhase=10$' <<<"$out" || fail "round $round: no battle loaded"
done
left=$(find "$data" -name 'mrvd.sav.*' | wc -l)
echo "kill -9 during saves: $rounds rounds, $killed killed while running, saved game whole" \
     "every time; $left temporary files of cut saves left beside it"
