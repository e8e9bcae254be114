# Sourced by the scripts that drive the game window through the X server (xdotool).
# start_game PROGRAM [ARGS...]: starts the game in the background, sets $pid, waits for its main
# window and sets $window; calls fail (the script's own) when the game ends first or no window
# appears within 30 seconds.
# stop_game: ends a game still running (for the script's cleanup on exit).
# close_game_with_f10: F10 to the window; fails unless the game ends within 10 s, without error.
game_window_title="^Marevold PRO 2.0 for Windows$"
start_game() {
    "$@" &
    pid=$!
    window=""
    for _ in $(seq 1 150); do
        window=$(xdotool search --name "$game_window_title" 2>/dev/null | head -1 || true)
        [ -n "$window" ] && return 0
        kill -0 "$pid" 2>/dev/null || fail "the game ended before its window opened"
        sleep 0.2
    done
    fail "no window appeared"
}
stop_game() {
    if [ -n "${pid:-}" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
}
close_game_with_f10() {
    xdotool key --window "$window" F10
    for _ in $(seq 1 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    if kill -0 "$pid" 2>/dev/null; then fail "F10 did not close the game"; fi
    wait "$pid" || fail "the game ended with an error"
    pid=""
}
