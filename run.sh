#!/usr/bin/env bash
# Installs what is missing, builds a Release build and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
BUILD=build-release
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMAREVOLD_TESTS=OFF
cmake --build "$BUILD" -j "$(nproc)"
if [ -x "$BUILD/marevold" ]; then
    exec "$BUILD/marevold" "$@"
fi
exec "$BUILD/marevold-cli" "$@"
