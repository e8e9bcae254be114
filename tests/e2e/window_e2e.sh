#!/usr/bin/env bash
# Starts the game window on a fresh data folder, looks at the screen, tries a second start and
# closes the game; hidden in the tray, the game comes back in front on a second start.
# Usage: window_e2e.sh MAREVOLD CONVERT SCREENSHOT TRAYER
set -euo pipefail
program=$1
convert=$2
screenshot=$3
trayer=$4
data=$(mktemp -d)
source "$(dirname "$0")/game_window.sh"
pid=""
tray_pid=""
cleanup() {
    stop_game
    if [ -n "$tray_pid" ] && kill -0 "$tray_pid" 2>/dev/null; then kill "$tray_pid"; fi
    rm -rf "$data"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A notification area for the tray icon.
[ -x "$trayer" ] || fail "no notification area program (trayer): run scripts/deps.sh"
"$trayer" --edge bottom --align right --widthtype pixel --width 64 --height 24 &
tray_pid=$!
for _ in $(seq 1 50); do
    xdotool search --classname '^trayer$' >/dev/null 2>&1 && break
    sleep 0.1
done

start_game "$program" --data-dir "$data" --seed 7
sleep 1.5

eval "$(xdotool getwindowgeometry --shell "$window")"
# The game starts with the keyboard, even where no window manager hands it over.
[ "$(xdotool getwindowfocus)" = "$window" ] || fail "the game window does not have the keyboard"
echo "window at $X,$Y size ${WIDTH}x${HEIGHT}"
[ "$WIDTH" -eq 552 ] || fail "window width $WIDTH, expected 552"
menu=$((HEIGHT - 404))
[ "$menu" -gt 10 ] && [ "$menu" -lt 40 ] || fail "window height $HEIGHT leaves no room for the menu"

import -window root "$screenshot"
size=$("$convert" "$screenshot" -format '%wx%h' info:)
[ "$size" = "1024x768" ] || fail "screenshot is $size"

pixel() {  # x y -> hex colour
    "$convert" "$screenshot" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | head -1
}
# Square (c, r) of a field starts 2 pixels inside it and 16 pixels per square.
for field_left in 28 304; do
    for square in "0 0" "7 7" "14 14"; do
        set -- $square
        sx=$((X + field_left + 2 + $1 * 16))
        sy=$((Y + menu + 72 + 2 + $2 * 16))
        inside=$(pixel $((sx + 7)) $((sy + 7)))
        frame=$(pixel "$sx" "$sy")
        [ "$inside" = "#0000FF" ] || fail "field at $field_left square $square shows $inside inside"
        [ "$frame" = "#000000" ] || fail "field at $field_left square $square has frame $frame"
    done
done
title=$(pixel $((X + 30)) $((Y + menu + 33)))
[ "$title" = "#00FFFF" ] || fail "the title strip shows $title"

# A second start on the same folder ends at once and opens nothing.
start=$(date +%s)
"$program" --data-dir "$data" || fail "the second start reported an error"
[ $(( $(date +%s) - start )) -le 10 ] || fail "the second start took too long"
count=$(xdotool search --name "^Marevold PRO 2.0 for Windows$" | wc -l)
[ "$count" -eq 1 ] || fail "$count game windows"

# Escape hides the game to the tray; a second start brings it back, in front, with the keys.
shown() { xdotool search --onlyvisible --name "^Marevold PRO 2.0 for Windows$" 2>/dev/null | head -1 || true; }
# The key goes through the server (XTEST) to the focused game, press and release alike: a key
# sent to the window alone can reach it again once it is back and hide it a second time.
# The notification area may take a moment to open for icons; until it does, the game goes to
# the task bar instead, which without a window manager leaves it on screen: press again.
for attempt in 1 2 3 4 5; do
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    [ "$(xdotool getwindowfocus)" = "$window" ] || fail "the game window does not have the keyboard"
    xdotool key Escape
    for _ in $(seq 1 20); do
        [ -z "$(shown)" ] && break
        sleep 0.1
    done
    [ -z "$(shown)" ] && break
    echo "Escape $attempt: no notification area yet"
done
[ -z "$(shown)" ] || fail "Escape did not hide the game"
xdotool search --name "^Marevold PRO 2.0 for Windows$" >/dev/null || fail "the hidden game lost its window"
[ "$(xdotool getwindowfocus)" != "$window" ] || fail "the hidden game still has the keyboard"
start=$(date +%s%N)
"$program" --data-dir "$data" || fail "the second start reported an error"
echo "second start took $(( ($(date +%s%N) - start) / 1000000 )) ms"
for _ in $(seq 1 50); do
    [ -n "$(shown)" ] && [ "$(xdotool getwindowfocus)" = "$(shown)" ] && break
    sleep 0.1
done
back=$(shown)
[ -n "$back" ] || fail "the second start did not bring the hidden game back"
[ "$back" = "$window" ] || fail "the game came back in another window"
[ "$(xdotool getwindowfocus)" = "$window" ] || fail "the game came back without the keyboard"
count=$(xdotool search --name "^Marevold PRO 2.0 for Windows$" | wc -l)
[ "$count" -eq 1 ] || fail "$count game windows after the second start"
sleep 1
[ "$(shown)" = "$window" ] || fail "the game did not stay in front"

# F10 closes the game, which stores the window's place on the way out.
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
close_game_with_f10
grep -q '^\[MainForm\]' "$data/mrvd.ini" || fail "mrvd.ini has no MainForm section"
grep -q '^Left=' "$data/mrvd.ini" || fail "mrvd.ini has no window position"
[ -s "$data/mrvd.log" ] || fail "the game log is empty"
echo "1 passed, 0 failed"
