#!/bin/sh
# Records or checks the self-play goldens: the same seed must keep playing the same games.
#   tools/selfplay-goldens.sh RECORD|CHECK DIR CLI [GAMES]
# Six runs (separation on/off x mine 0/20/100, every level, seed 1), GAMES games each
# (2000 unless given), with the timing fields removed, kept as DIR/selfplay-<sep>-<mine>.txt.
# CHECK compares a fresh run with each file and exits 1 on the first difference.
set -eu
if [ $# -lt 3 ]; then
    echo "usage: $0 RECORD|CHECK DIR CLI [GAMES]" >&2
    exit 2
fi
mode=$1 dir=$2 cli=$3 games=${4:-2000}
case $mode in RECORD | CHECK) ;; *) echo "$0: RECORD or CHECK, not $mode" >&2; exit 2 ;; esac
mkdir -p "$dir"
status=0
for separation in on off; do
    for mine in 0 20 100; do
        file=$dir/selfplay-$separation-$mine.txt
        fresh=$("$cli" --selfplay "$games" --level all --seed 1 --separation "$separation" \
            --mine "$mine" | sed -e 's/ us_per_game=[0-9.]*//' -e 's/ slowest_target_us=[0-9.]*//')
        if [ "$mode" = RECORD ]; then
            printf '%s\n' "$fresh" >"$file"
            echo "recorded $file"
        elif printf '%s\n' "$fresh" | cmp -s - "$file"; then
            echo "same     $file"
        else
            echo "DIFFERS  $file" >&2
            printf '%s\n' "$fresh" | diff "$file" - >&2 || true
            status=1
        fi
    done
done
exit $status
