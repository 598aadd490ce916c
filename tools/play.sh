#!/usr/bin/env bash
# Builds the game (optimised) and starts it. Extra arguments go to the game,
# e.g. ./tools/play.sh --screen 1080x2340
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake --preset release >/dev/null
cmake --build build/release -j"$(nproc)" --target observatory
exec build/release/app/observatory "$@"
