#!/usr/bin/env bash
# Commands during the computer's turn, against the real window under a bare X server: with
# 2-second pauses, while the computer "thinks" the test presses Ctrl+N, F3, Ctrl+G, Ctrl+W, clicks
# both fields, clicks along the whole toolbar, and finally asks the window to close. The game
# must never crash, never run a command inside the turn (its log: after a new or loaded game the
# first move is the player's), and every game afterwards passes the battle's invariants
# (saved with F2, then `load` and `check` in marevold-cli).
# Usage: reentry_e2e.sh MAREVOLD MAREVOLD_CLI CLOSE_WINDOW_PY
set -euo pipefail
program=$1
cli=$2
close_window=$3
data=$(mktemp -d)
source "$(dirname "$0")/../e2e/game_window.sh"
pid=""
cleanup() {
    stop_game
    rm -rf "$data"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    [ -n "${SHOT:-}" ] && import -window root "$SHOT" 2>/dev/null
    [ -f "$data/mrvd.log" ] && iconv -f CP1251 -t UTF-8 "$data/mrvd.log" | grep -v "^  >>" | tail -${LOG_LINES:-8}
    exit 1
}

# A battle from the first moment (the default map), pauses of 2 seconds.
printf 'set pause 2\nmap generate\nmap apply\nmap default\nsettings save\nquit\n' |
    "$cli" --data-dir "$data" --seed 3 >"$data/prepare.out"
grep -q '^error:' "$data/prepare.out" && fail "preparing: $(grep -m1 '^error:' "$data/prepare.out")"
[ -f "$data/mrvd_def.map" ] || fail "no default map"
rm -f "$data/mrvd.log"

start_game "$program" --data-dir "$data" --seed 7
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$window")"
menu=$((HEIGHT - 404))
top=$((Y + menu + 72 + 2))

log() { iconv -f CP1251 -t UTF-8 "$data/mrvd.log" 2>/dev/null || true; }
alive() { kill -0 "$pid" 2>/dev/null || fail "the game is gone: $*"; }
square_at() {  # field_left column row -> "x y" of the square's middle
    echo "$((X + $1 + 2 + $2 * 16 + 8)) $((top + $3 * 16 + 8))"
}
click_at() {
    xdotool mousemove "$1" "$2" click 1
}
next_square=0
# Shoots at the computer's field until a shot misses: the computer's turn then begins, and the
# click's handler waits 2 seconds before the computer's first shot.
start_computer_turn() {
    for _ in $(seq 1 40); do
        [ "$next_square" -lt 225 ] || fail "no square left to shoot at"
        local column=$((next_square / 15)) row=$((next_square % 15))
        next_square=$((next_square + 1))
        local before
        before=$(log | grep -c '^.*Ход компьютера' || true)
        xdotool windowfocus "$window" 2>/dev/null || true
        click_at $(square_at 304 "$column" "$row")
        sleep 0.4
        # A miss ends the player's move; no computer's shot has come yet.
        if log | tail -1 | grep -q 'Сообщение\. Промах' &&
            [ "$(log | grep -c '^.*Ход компьютера' || true)" -eq "$before" ]; then
            return 0
        fi
        if log | grep -q 'победил\|Победа\|проиграли\|Поражение'; then fail "the battle ended"; fi
    done
    fail "forty shots without a miss"
}
# The turn is over when the log has stood still for longer than a pause.
wait_turn_over() {
    local last="" now
    for _ in $(seq 1 120); do
        now=$(md5sum <"$data/mrvd.log")
        if [ "$now" = "$last" ]; then return 0; fi
        last=$now
        sleep 2.5
        alive "during the turn"
    done
    fail "the computer's turn does not end"
}
# Whatever opened once the turn was over (a refusal, a dialog the command asked for) is closed.
close_other_windows() {
    for _ in $(seq 1 30); do
        local others
        others=$(xdotool search --onlyvisible --name '' 2>/dev/null | grep -vx "$window" || true)
        [ -z "$others" ] && return 0
        for other in $others; do
            [ -n "${VERBOSE:-}" ] && echo "closing $other: $(xdotool getwindowname "$other")"
            python3 "$close_window" "$other" || true
        done
        sleep 0.7
    done
}
# No command ran inside a turn: a game begun or loaded starts with no move of the computer's
# before the player's first one.
check_log_order() {
    local first
    first=$(log | grep -o 'Начата новая игра\|Загружена игра\|Ход игрока\|Ход компьютера' | head -2 |
        tr '\n' '|')
    case "$first" in
        "Начата новая игра|Ход компьютера|" | "Загружена игра|Ход компьютера|")
            fail "$1: the computer moved first in a game begun during its turn ($first)" ;;
    esac
}
# The game as it stands passes the battle's invariants: saved with F2, checked by marevold-cli.
check_game() {
    rm -f "$data/mrvd.sav"
    # F2 does nothing while the computer moves (a new game's own placement pause among them).
    for _ in $(seq 1 15); do
        xdotool windowfocus --sync "$window" 2>/dev/null || true
        xdotool key F2
        sleep 1
        [ -f "$data/mrvd.sav" ] && break
    done
    [ -f "$data/mrvd.sav" ] || fail "$1: F2 saved nothing"
    mkdir -p "$data/check"
    cp "$data/mrvd.sav" "$data/check/"
    local out
    out=$(printf 'load\ncheck\nquit\n' | "$cli" --data-dir "$data/check" --seed 1)
    grep -q '^check: ok$' <<<"$out" || fail "$1: $(grep -m1 '^check:' <<<"$out")"
    rm -rf "$data/check"
    checked=$((checked + 1))
}

attempts=0
checked=0
run_attempt() {  # name, then the xdotool actions as one shell string
    local name=$1 actions=$2
    start_computer_turn
    eval "$actions"
    attempts=$((attempts + 1))
    sleep 0.2
    alive "$name"
    wait_turn_over
    close_other_windows
    alive "after $name"
    check_log_order "$name"
    check_game "$name"
    echo "attempt $attempts ($name): no crash, game sound"
}

# Keys go through the server (XTEST) to the focused window, as a player's do.
keys() { xdotool key "$@"; }
fields() {
    click_at $(square_at 28 3 3)
    click_at $(square_at 28 10 12)
    click_at $(square_at 304 14 14)
    click_at $(square_at 304 0 14)
}
# The middles of the toolbar's buttons, left to right; the eighth is "Выход".
toolbar_buttons=(13 43 67 97 127 151 181 211 241 271 301 325 349 379 409 433 463 493)
exit_button=211
toolbar() {  # every button once but "Выход"
    local x
    for x in "${toolbar_buttons[@]}"; do
        [ "$x" -eq "$exit_button" ] || click_at $((X + x)) $((Y + menu + 14))
    done
}

run_attempt "Ctrl+N" "keys ctrl+n"
run_attempt "F3" "keys F3"
run_attempt "Ctrl+G" "keys ctrl+g"
run_attempt "Ctrl+W" "keys ctrl+w"
run_attempt "both fields" "fields"
run_attempt "Ctrl+N, F3, Ctrl+G, Ctrl+W and both fields at once" \
    "keys ctrl+n; keys F3; keys ctrl+g; keys ctrl+w; fields"
run_attempt "every toolbar button but the exit" "toolbar"

# Last: the window's close button and the toolbar's exit during the turn.
start_computer_turn
python3 "$close_window" "$window"
click_at $((X + exit_button)) $((Y + menu + 14))
attempts=$((attempts + 1))
sleep 0.3
alive "closing during the turn"
for _ in $(seq 1 60); do
    kill -0 "$pid" 2>/dev/null || break
    close_other_windows 2>/dev/null
    sleep 1
done
if kill -0 "$pid" 2>/dev/null; then fail "the window did not close after the turn"; fi
wait "$pid" || fail "the game ended with an error"
pid=""
echo "attempt $attempts (the window's close and the toolbar's exit): closed after the turn"
echo "re-entry: $attempts attempts during the computer's turn, 0 crashes, $checked games checked sound"
