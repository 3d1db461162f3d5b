#!/usr/bin/env bash
# Installs what is needed, builds, and starts the game from the generated
# default data folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
cd build/data
exec ../vorkanth
