#!/usr/bin/env bash
# Builds the save-reader and save-line fuzz targets with clang in their own build folder and runs
# them for a bounded time: run-save-fuzz.sh [seconds, default 60], two thirds of it for the save
# reader, a third for the save line. Seeds are real saves written by the game, and their line.
set -euo pipefail
seconds="${1:-60}"
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="$root/build/fuzz"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" --target fuzz_save_reader fuzz_save_line
corpus="$build/corpus"
mkdir -p "$corpus"
if [ -z "$(ls -A "$corpus")" ]; then
  seeds="$build/seeds"
  rm -rf "$seeds" && mkdir -p "$seeds"
  # The ci build's save tool when there is one (.ci/run has just built it), else one built here.
  tool="$root/build/ci/tests/economy/economy_save_tool"
  if [ ! -x "$tool" ]; then
    cmake -S "$root" -B "$build/game" -G Ninja -DTT_BENCH=OFF >/dev/null
    cmake --build "$build/game" --target economy_save_tool
    tool="$build/game/tests/economy/economy_save_tool"
  fi
  "$tool" sample "$seeds" 2>/dev/null
  cp "$seeds"/*.dat.dat "$corpus/"
  # The same game as a save line: the format tag, both records in base64, the SHA-256 of it all.
  mkdir -p "$build/line-corpus"
  signed="TurfTycoon-1.$(base64 -w0 "$seeds/DataSave.dat.dat").$(base64 -w0 "$seeds/DataSaveStateRegion.dat.dat")"
  printf '%s.%s\n' "$signed" "$(printf '%s' "$signed" | sha256sum | cut -d' ' -f1)" > "$build/line-corpus/sample.txt"
fi
# Leak checks off: GMP and libbson keep caches that live to the end of the process. Inputs up to
# 256 KiB, so that nesting thousands of levels deep (8 bytes a level) is within reach.
ASAN_OPTIONS=detect_leaks=0 "$build/fuzz_save_reader" -max_total_time="$((seconds * 2 / 3))" -max_len=262144 \
  -print_final_stats=1 -artifact_prefix="$build/" "$corpus"
mkdir -p "$build/line-corpus"
ASAN_OPTIONS=detect_leaks=0 "$build/fuzz_save_line" -max_total_time="$((seconds / 3))" -max_len=262144 \
  -print_final_stats=1 -artifact_prefix="$build/line-" "$build/line-corpus"
