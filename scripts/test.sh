#!/usr/bin/env bash
# Checks that enemies and bosses keep to their layer, installs what is needed,
# builds, and runs every test: the normal build, then the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, then a short run of every
# libFuzzer target (clang).
# Tests that need a display run under a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/check_layers.sh
bash scripts/setup.sh
jobs=$(nproc)

run_suite() {
  local dir=$1
  shift
  BUILD_DIR=$dir bash scripts/build.sh "$@"
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x768x24" \
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVORKANTH_SANITIZE=ON -DVORKANTH_BENCH=OFF

# The readers of outside input under libFuzzer, briefly; scripts/fuzz.sh runs
# them for longer by hand.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DVORKANTH_FUZZ=ON -DVORKANTH_TESTS=OFF -DVORKANTH_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzzers
bash scripts/fuzz.sh "${VORKANTH_FUZZ_SECONDS:-20}" build-fuzz
