#!/usr/bin/env bash
# Arrows point down: enemies and bosses may use the frame's context, object
# base, numbers, sound, factory, class registry and class names, the tile
# ring (the ground eyes dig its tiles), the boss-approach trigger (whose red
# light the boss flash puts out), the platform, and the headers of enemies
# and bosses (their kits, explosions, shots); never the ship, the weapons,
# the modes, the screens or the rest of the frame.
# Names every include that crosses that line and fails if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

allowed='^(frame/(game|game_object|numeric|sound|factory|class_registry|class_names|boss_trigger|tile_map)\.h|platform/[^/]+|enemies/[^/]+|bosses/[^/]+)$'
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)"'

shopt -s nullglob
crossings=0
for file in enemies/*.h enemies/*.cpp bosses/*.h bosses/*.cpp; do
  line=0
  while IFS= read -r text || [[ -n $text ]]; do
    line=$((line + 1))
    [[ $text =~ $include ]] || continue
    header=${BASH_REMATCH[1]}
    if [[ ! $header =~ $allowed ]]; then
      echo "$file:$line: #include \"$header\" crosses the layer line" >&2
      crossings=$((crossings + 1))
    fi
  done <"$file"
done

if ((crossings > 0)); then
  echo "check_layers: $crossings include(s) from enemies/ or bosses/ reach above their layer" >&2
  exit 1
fi
echo "check_layers: enemies/ and bosses/ keep to their layer"
