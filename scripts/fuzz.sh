#!/usr/bin/env bash
# Runs every libFuzzer target for a bounded time, each over a corpus seeded
# from the generated default data; what a run finds stays in the corpus for
# the next one, and a crashing input lands in the artifacts folder.
#   scripts/fuzz.sh [seconds per target, default 30] [fuzz build dir, default build-fuzz]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
build=${2:-build-fuzz}
data=$build/data
work=$build/fuzz-runs
targets=(text_lines_fuzz config_fuzz map_fuzz wave_fuzz reward_fuzz png_fuzz sound_fuzz)

for t in "${targets[@]}"; do
  [ -x "$build/fuzz/$t" ] || { echo "fuzz: $build/fuzz/$t is not built" >&2; exit 1; }
done
[ -f "$data/config.txt" ] || { echo "fuzz: no generated data in $data" >&2; exit 1; }

seed() {  # seed TARGET FILE...: copies seeds in, keeping what earlier runs found
  local dir=$work/corpus/$1
  shift
  mkdir -p "$dir"
  for f in "$@"; do cp -n "$f" "$dir/seed_$(echo "$f" | tr '/' '_')"; done
}
# The map and wave targets make a seed each that calls every enemy and boss.
mkdir -p "$work/seeds"
for t in map_fuzz wave_fuzz; do
  VORKANTH_FUZZ_SEED="$work/seeds/every_id_$t.txt" "$build/fuzz/$t" >/dev/null 2>&1 ||
    { echo "fuzz: $t could not write its seed" >&2; exit 1; }
done
seed text_lines_fuzz "$data/config.txt" "$data/map/planet_start_monster.txt" "$data/map/planet0_bonus.txt"
seed config_fuzz "$data/config.txt"
seed map_fuzz "$data/map/planet_start.txt" "$data/map/gotofly.txt" "$data/map/planet4.txt" "$work/seeds/every_id_map_fuzz.txt"
seed wave_fuzz "$data"/map/*_monster.txt "$work/seeds/every_id_wave_fuzz.txt"
seed reward_fuzz "$data"/map/*_bonus.txt
seed png_fuzz "$data"/Sprites/{1,60,1709,1729}.png
seed sound_fuzz "$data"/sound_vkn/{1,22,31}.ogg
mkdir -p "$work/artifacts" "$work/logs"

run() {  # run TARGET: one bounded run, its exit code kept beside its log
  local t=$1 rc=0 quiet=1
  # The sound loader warns on standard error at every undecodable input;
  # libFuzzer's own report still reaches the log.
  [ "$t" = sound_fuzz ] && quiet=3
  SDL_AUDIODRIVER=dummy LSAN_OPTIONS="suppressions=$PWD/fuzz/system_leaks.supp:print_suppressions=0" \
    "$build/fuzz/$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
    -close_fd_mask=$quiet -artifact_prefix="$work/artifacts/$t-" "$work/corpus/$t" >"$work/logs/$t.log" 2>&1 || rc=$?
  echo "$rc" >"$work/logs/$t.rc"
}

# One target a core, the rest waiting their turn.
parallel=$(nproc)
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
  run "$t" &
done
wait

passed=0 failed=0
for t in "${targets[@]}"; do
  rc=$(cat "$work/logs/$t.rc")
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$work/logs/$t.log" | grep -o '[0-9]*$' || echo "?")
  if [ "$rc" = 0 ]; then
    printf 'fuzz: %-16s %10s executions in %s s, no fault\n' "$t" "$runs" "$seconds"
    passed=$((passed + 1))
  else
    printf 'fuzz: %-16s FAILED (exit %s) after %s executions; log %s\n' "$t" "$rc" "$runs" "$work/logs/$t.log"
    grep -E 'ERROR|SUMMARY|runtime error|check failed|Test unit written' "$work/logs/$t.log" | head -20 || true
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
