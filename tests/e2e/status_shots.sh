#!/usr/bin/env bash
# Screenshots of the game window showing status messages, to look at the status line as a player
# sees it. Run under a display, e.g.
#   xvfb-run -a -s "-screen 0 1024x768x24" tests/e2e/status_shots.sh build/tests/e2e/status_window OUTDIR 32 33 37
set -euo pipefail
program=$1
out=$2
shift 2
mkdir -p "$out"
for code in "$@"; do
    data=$(mktemp -d)
    "$program" "$data" "$code" &
    pid=$!
    window=""
    for _ in $(seq 1 100); do
        window=$(xdotool search --onlyvisible --name "^Marevold PRO 2.0 for Windows$" 2>/dev/null | head -1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "FAIL: no window for message $code"; kill "$pid"; exit 1; }
    sleep 1
    import -window "$window" "$out/message-$code.png"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # The status line is the window's bottom 19 pixels, times the scale factor.
    line=$(awk -v s="${QT_SCALE_FACTOR:-1}" 'BEGIN { printf "%d", 19 * s + 0.5 }')
    convert "$out/message-$code.png" -gravity south -crop "${WIDTH}x${line}+0+0" +repage \
        -scale 200% "$out/message-$code-line.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    rm -rf "$data"
    echo "$out/message-$code.png"
done
