#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: the normal build, then
# the same suite under AddressSanitizer and UndefinedBehaviorSanitizer.
# Tests that need a display run under a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."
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
