#!/usr/bin/env bash
# The Debian package as a player gets it: unpacked into an empty root, it holds the programs,
# every shipped file, the icons, the menu entry, the metainfo and the manual pages; the
# validators accept them; the unpacked window finds its help in share/marevold and, with a
# fresh HOME, writes its files under $XDG_DATA_HOME/marevold and nowhere in the installation;
# the unpacked marevold-cli places a fleet and fires a few shots.
# Usage: package_test.sh PACKAGE.deb SOURCE_DIR
#        package_test.sh INSTALL_ROOT SOURCE_DIR VERSION   (after cmake --install --prefix ROOT/usr)
# The window part needs an X display (xvfb-run) and xdotool; without them it is skipped.
set -euo pipefail
source_dir=$(realpath "$2")
work=$(mktemp -d)
pid=""
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

if [ -d "$1" ]; then
    root=$(realpath "$1")
    version=$3
else
    root=$work/root
    dpkg-deb -x "$1" "$root"
    version=$(dpkg-deb -f "$1" Version)
fi
usr=$root/usr
# The programs lie in bin/, or in games/ in the Debian package.
bin=bin
[ -d "$usr/games" ] && bin=games
# The installation must stay as it was unpacked: nothing the game writes goes there.
find "$root" -printf '%P %s %T@\n' | sort >"$work/before"

# --- the layout -----------------------------------------------------------------------------
for file in $bin/marevold $bin/marevold-cli; do
    [ -x "$usr/$file" ] || fail "no $file"
done
# The sound: a plugin the window loads after its first frame. The program itself links no SDL.
plugin=$usr/lib/marevold/plugins/marevold-sound.so
[ -f "$plugin" ] || fail "no lib/marevold/plugins/marevold-sound.so"
objdump -p "$plugin" | grep -q 'NEEDED.*libSDL2-2' || fail "the sound plugin does not use SDL2"
objdump -p "$plugin" | grep -q 'NEEDED.*libSDL2_mixer' && fail "the sound plugin still needs SDL2_mixer"
objdump -p "$usr/$bin/marevold" | grep -q 'NEEDED.*SDL' && fail "marevold links SDL itself"
for asset in "$source_dir"/assets/*; do
    name=$(basename "$asset")
    cmp -s "$asset" "$usr/share/marevold/$name" || fail "share/marevold/$name missing or changed"
done
for size in 16 22 24 32 48 64 128 256; do
    png=$usr/share/icons/hicolor/${size}x${size}/apps/marevold.png
    [ -f "$png" ] || fail "no ${size}x${size} icon"
    # The PNG's own header says its size: bytes 16..23 are the width and the height.
    dims=$(od -An -tu4 --endian=big -j16 -N8 "$png" | tr -s ' ' | sed 's/^ //')
    [ "$dims" = "$size $size" ] || fail "the ${size}x${size} icon is $dims"
done
[ -f "$usr/share/icons/hicolor/scalable/apps/marevold.svg" ] || fail "no scalable icon"
desktop=$usr/share/applications/org.marevold.Marevold.desktop
metainfo=$usr/share/metainfo/org.marevold.Marevold.metainfo.xml
[ -f "$desktop" ] || fail "no desktop entry"
[ -f "$metainfo" ] || fail "no metainfo"
grep -q '^Categories=Game;BoardGame;StrategyGame;$' "$desktop" || fail "desktop entry categories"
grep -q '^Name\[ru\]=' "$desktop" && grep -q '^Comment\[ru\]=' "$desktop" ||
    fail "desktop entry without a Russian name and comment"
for page in marevold.6.gz marevold-cli.6.gz; do
    gzip -t "$usr/share/man/man6/$page" || fail "manual page $page"
done
[ -f "$usr/share/doc/marevold/copyright" ] || fail "no copyright file"

# --- the validators, where they are installed ------------------------------------------------
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
fi

# --- both programs answer --help and --version without a display -----------------------------
[ "$(env -u DISPLAY "$usr/$bin/marevold" --version)" = "marevold $version" ] ||
    fail "marevold --version"
[ "$("$usr/$bin/marevold-cli" --version)" = "marevold-cli $version" ] || fail "marevold-cli --version"
for program in marevold marevold-cli; do
    help=$(env -u DISPLAY "$usr/$bin/$program" --help)
    for option in --data-dir --seed --help --version; do
        grep -q -- "$option" <<<"$help" || fail "$program --help does not name $option"
    done
    status=0
    env -u DISPLAY "$usr/$bin/$program" --no-such-option 2>"$work/error" >/dev/null || status=$?
    [ "$status" -eq 2 ] || fail "$program with a bad option ended with $status"
    [ "$(wc -l <"$work/error")" -eq 1 ] || fail "$program with a bad option: not one error line"
done

# --- a fresh player ----------------------------------------------------------------------------
export HOME=$work/home
export XDG_DATA_HOME=$work/xdg
unset MAREVOLD_DATA_DIR
mkdir -p "$HOME"
data=$XDG_DATA_HOME/marevold

# The text front-end: the whole fleet, then shots until a few have been answered.
{
    for square in Б2 Ж1 М1 Б5 Ж5 М5 Б7 Е7 И7 М7 А9 Г9 Ж9 И9 Л9 Н9 П9 А11 В11 Д11 Ж11 И11; do
        echo "click player $square"
    done
    echo "state"
    for square in А1 Б1 В1 Г1 Д1; do echo "click computer $square"; done
    echo "state"
    echo "quit"
} | "$usr/$bin/marevold-cli" --seed 7 >"$work/cli.out" 2>"$work/cli.err" ||
    fail "marevold-cli ended with an error: $(head -3 "$work/cli.err")"
grep -q '^GamePhase=[2-5]$' "$work/cli.out" || fail "the fleet did not stand: $(grep -m3 . "$work/cli.out")"
grep -q '^error:' "$work/cli.out" && fail "marevold-cli refused a command: $(grep -m1 '^error:' "$work/cli.out")"
moves=$(grep '^PlayerMoves=' "$work/cli.out" | tail -1 | cut -d= -f2)
[ "${moves:-0}" -ge 1 ] || fail "no shot of the player was taken"
[ -d "$data" ] || fail "marevold-cli made no data folder under \$XDG_DATA_HOME"

# The window: it opens on the same fresh data folder and F1 shows the help from share/marevold.
if [ -n "${DISPLAY:-}" ] && command -v xdotool >/dev/null; then
    rm -rf "$data"
    source "$source_dir/tests/e2e/game_window.sh"
    start_game "$usr/$bin/marevold" --seed 7
    sleep 1
    # The installed window found its sound plugin in lib/marevold/plugins.
    grep -q "/usr/lib/marevold/plugins/marevold-sound.so" "/proc/$pid/maps" ||
        fail "the window did not load lib/marevold/plugins/marevold-sound.so"
    xdotool key --window "$window" F1
    help=""
    for _ in $(seq 1 50); do
        help=$(xdotool search --name "^Помощь\.$" 2>/dev/null | head -1 || true)
        [ -n "$help" ] && break
        sleep 0.2
    done
    [ -n "$help" ] || fail "F1 opened no help: the help is not found in share/marevold"
    # The help keeps the game window waiting until it is closed; no window manager is here to
    # close it, so the game ends by a signal.
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
    [ -s "$data/mrvd.log" ] || fail "the window wrote no mrvd.log under \$XDG_DATA_HOME/marevold"
else
    echo "no display: the window part is skipped"
fi

find "$root" -printf '%P %s %T@\n' | sort >"$work/after"
diff "$work/before" "$work/after" >&2 || fail "the game wrote into its installation"
echo "package test passed: $(ls "$data" | tr '\n' ' ')"
