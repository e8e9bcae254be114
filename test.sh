#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test; then builds the Debian package and tests it as a player gets it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
BUILD=build-test
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAREVOLD_SANITIZE=ON \
      -DMAREVOLD_TESTS=ON -DMAREVOLD_BENCH=ON
cmake --build "$BUILD" -j "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)" --timeout 1200
# Each file loader's fuzz harness, briefly, when clang is there to build them.
if command -v clang++ >/dev/null; then
    ./fuzz/run.sh --runs 20000
fi

# The Debian package: a Release build (the one run.sh starts), lintian, and the unpacked game
# run from an empty root with a fresh HOME.
PACKAGE_BUILD=build-release
cmake -S . -B "$PACKAGE_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMAREVOLD_SANITIZE=OFF \
      -DMAREVOLD_TESTS=OFF -DCMAKE_INSTALL_BINDIR=games
cmake --build "$PACKAGE_BUILD" -j "$(nproc)"
rm -f "$PACKAGE_BUILD"/marevold_*.deb
(cd "$PACKAGE_BUILD" && cpack -G DEB)
lintian --fail-on error,warning "$PACKAGE_BUILD"/marevold_*.deb
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
    bash tests/package/package_test.sh "$PACKAGE_BUILD"/marevold_*.deb .
