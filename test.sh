#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test.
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
