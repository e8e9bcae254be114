#!/bin/sh
# Plays every scripted game of this folder through marevold-cli and compares its whole output,
# byte for byte, with the recorded one. A game is NAME.seedN.in (one command a line, played with
# --seed N in a fresh data folder); its output is NAME.seedN.out. The time stamps of the log
# lines are replaced by "[time]", as they change from run to run.
#   run_games.sh CLI [DIR] [--record]
set -eu
cli=$1
dir=${2:-$(dirname "$0")}
record=${3:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for script in "$dir"/*.in; do
    name=${script%.in}
    seed=${name##*.seed}
    mkdir "$scratch/data"
    "$cli" --seed "$seed" --data-dir "$scratch/data" <"$script" |
        sed -e 's/^log: \[[^]]*\]/log: [time]/' >"$scratch/out"
    rm -rf "$scratch/data"
    if [ "$record" = --record ]; then
        cp "$scratch/out" "$name.out"
    elif ! cmp -s "$scratch/out" "$name.out"; then
        echo "DIFFERS: $(basename "$name")" >&2
        diff "$name.out" "$scratch/out" | head -20 >&2 || true
        status=1
    fi
done
exit $status
