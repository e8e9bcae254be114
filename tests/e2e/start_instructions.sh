#!/usr/bin/env bash
# The instructions of the start up to the first painted frame, for the game window and for the
# smallest Qt window built the same way, counted by callgrind: unlike the clock, the count does
# not wander with the machine's load. Run under a display, e.g.
#   xvfb-run -a -s "-screen 0 1024x768x24" tests/e2e/start_instructions.sh \
#       build-rel/window_probe build-rel/tests/e2e/plain_window build-rel/marevold-cli
# The game starts on a player's data folder made by marevold-cli (as measure.sh makes it); its
# count ends where the start completes after the first frame (CompleteStartUp: the sound, the
# greeting, the default map), the plain window's where it quits after its first frame. Besides
# the totals, the costs that both windows pay alike and the text's shaping and glyphs.
set -euo pipefail
game=$1
plain=$2
cli=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/player_folder.sh"
make_player_folder "$cli" "$work/data"

count() {  # name cut program [args] -> the profile up to the cut, in $work/name
    local name=$1 cut=$2
    shift 2
    valgrind --tool=callgrind --dump-before="$cut" --callgrind-out-file="$work/$name.%p" \
        "$@" --selftest-paint >/dev/null 2>&1
    local part
    part=$(ls "$work/$name".*.1 2>/dev/null | head -1)
    [ -n "$part" ] || { echo "no profile up to the first frame for $name" >&2; exit 1; }
    mv "$part" "$work/$name"
}
count game '*CompleteStartUp*' "$game" --data-dir "$work/data"
count plain '*QCoreApplication::quit*' "$plain"

millions() {  # profile pattern -> millions of inclusive instructions of the functions matched
    callgrind_annotate --inclusive=yes "$1" 2>/dev/null |
        awk -v pattern="$2" '$0 ~ pattern {gsub(/,/, "", $1); sum += $1} END {printf "%.1f", sum / 1e6}'
}
report() {  # name
    local total shared text
    total=$(millions "$work/$1" 'PROGRAM TOTALS')
    shared=$(millions "$work/$1" '_dl_start \[|QApplication::QApplication\(|FcInit \[')
    text=$(millions "$work/$1" 'QTextEngine::shape\(int\)|QFontEngineFT::loadGlyph\(QFontEngineFT::QGlyphSet')
    echo "$1: ${total} M instructions to the first frame; paid by both windows ${shared} M" \
        "(the loader before main, QApplication, fontconfig); own work $(awk -v t="$total" -v s="$shared" \
        'BEGIN {printf "%.1f", t - s}') M, of it text ${text} M"
    echo "$total" >"$work/$1.total"
}
report game
report plain
echo "ratio $(awk -v g="$(cat "$work/game.total")" -v p="$(cat "$work/plain.total")" \
    'BEGIN {printf "%.2f", g / p}')"
