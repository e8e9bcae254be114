#!/usr/bin/env bash
# A game with the keyboard alone, through the X server: the arrow keys and Enter place the whole
# fleet and fire shots at the computer's field; the game log tells what happened.
# Usage: keyboard_e2e.sh MAREVOLD
set -euo pipefail
program=$1
data=$(mktemp -d)
source "$(dirname "$0")/game_window.sh"
pid=""
cleanup() {
    stop_game
    [ -n "${KEEP_LOG:-}" ] && cp "$data/mrvd.log" "$KEEP_LOG" 2>/dev/null; rm -rf "$data"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
log_count() {  # the number of lines of the game log that hold the text
    [ -f "$data/mrvd.log" ] || { echo 0; return; }
    iconv -f CP1251 -t UTF-8 "$data/mrvd.log" | grep -c -- "$1" || true
}

start_game "$program" --data-dir "$data" --seed 7
sleep 1
[ "$(xdotool getwindowfocus)" = "$window" ] || fail "the game window does not have the keyboard"

# The anchors of a fleet that fits with every object's first project, column,row from 0.
anchors="1,1 6,0 11,0 1,4 6,4 11,4 1,6 5,6 8,6 11,6 0,8 3,8 6,8 8,8 10,8 12,8 14,8
         0,10 2,10 4,10 6,10 8,10"
xdotool key Down  # shows the focus square at 7,7
column=7
row=7
for anchor in $anchors; do
    to_column=${anchor%,*}
    to_row=${anchor#*,}
    keys=()
    while [ "$column" -lt "$to_column" ]; do keys+=(Right); column=$((column + 1)); done
    while [ "$column" -gt "$to_column" ]; do keys+=(Left); column=$((column - 1)); done
    while [ "$row" -lt "$to_row" ]; do keys+=(Down); row=$((row + 1)); done
    while [ "$row" -gt "$to_row" ]; do keys+=(Up); row=$((row - 1)); done
    [ ${#keys[@]} -eq 0 ] || xdotool key --delay 5 "${keys[@]}"
    xdotool key Return
done
for _ in $(seq 1 50); do
    [ "$(log_count 'Компьютер установил')" -ge 1 ] && break
    sleep 0.2
done
placed=$(log_count 'Игрок установил')
[ "$placed" -eq 22 ] || fail "$placed objects placed with the keys, expected 22"
[ "$(log_count 'Компьютер установил')" -eq 1 ] || fail "the battle did not begin"

# Shots along a row of the computer's field; a key pressed while the computer plays is lost,
# so every second the focus square moves on and Enter fires again, until three shots are in.
column=7
for _ in $(seq 1 60); do
    [ "$(log_count 'Ход игрока')" -ge 3 ] && break
    if [ "$column" -lt 14 ]; then
        xdotool key Right Return
        column=$((column + 1))
    else  # the next row, from its first square
        xdotool key --delay 5 Down $(printf 'Left %.0s' $(seq 1 14)) Return
        column=0
    fi
    sleep 1
done
shots=$(log_count 'Ход игрока')
[ "$shots" -ge 3 ] || fail "only $shots shots fired with the keys"

close_game_with_f10
echo "keyboard game: 22 objects placed, $shots shots fired"
