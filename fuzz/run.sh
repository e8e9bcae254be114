#!/usr/bin/env bash
# Builds every libFuzzer harness of fuzz/ with clang in its own build folder and runs each for
# SECONDS (default 60), the corpus seeded from the test fixtures where there are some.
#   fuzz/run.sh [SECONDS]
#   fuzz/run.sh --runs N      each harness for N executions instead (./test.sh: a short run)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--runs" ]; then
    LIMIT=(-runs="${2:?--runs needs a number}")
    WHAT="${2} runs"
else
    LIMIT=(-max_total_time="${1:-60}")
    WHAT="${1:-60} s"
fi
BUILD=build-fuzz
if ! command -v clang++ >/dev/null; then
    echo "fuzz/run.sh: clang++ is needed" >&2
    exit 1
fi
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DMAREVOLD_FUZZ=ON -DMAREVOLD_GUI=OFF -DMAREVOLD_TESTS=OFF \
      $(command -v ccache >/dev/null && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache) >/dev/null
harnesses=()
for source in fuzz/*_fuzz.cpp; do harnesses+=("$(basename "$source" .cpp)"); done
cmake --build "$BUILD" -j "$(nproc)" --target "${harnesses[@]}"
# Seeds of each harness's file format, from the test fixtures and fuzz/corpus/.
seeds_of() {
    case "$1" in
        users_file_fuzz) ls tests/players/data/*.gms 2>/dev/null || true ;;
        map_file_fuzz) ls fuzz/corpus/map_file/*.map 2>/dev/null || true ;;
        midi_file_fuzz) ls fuzz/corpus/midi_file/*.mid 2>/dev/null || true ;;
        savegame_fuzz) ls tests/savegame/data/*.sav 2>/dev/null || true ;;
        cli_session_fuzz) ls fuzz/corpus/cli_session/*.txt 2>/dev/null || true ;;
    esac
}
# The command-session harness writes the game's files (each flushed to disk) into a temporary
# data folder: in memory where the machine has it, that costs nothing.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
for harness in "${harnesses[@]}"; do
    corpus="$BUILD/corpus/$harness"
    mkdir -p "$corpus"
    while read -r seed; do [ -n "$seed" ] && cp "$seed" "$corpus/"; done < <(seeds_of "$harness")
    echo "== $harness: $WHAT"
    "$BUILD/fuzz/$harness" "${LIMIT[@]}" -print_final_stats=1 "$corpus"
done
