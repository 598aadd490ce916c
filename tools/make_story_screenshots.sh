#!/usr/bin/env bash
# Renders docs/story/: the projector's planets and constellations, the elevator ride and
# the train leaving, offscreen with the headless runner (no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake --preset release >/dev/null
cmake --build build/release --target observatory
mkdir -p docs/story
save=$(mktemp -d)
build/release/app/observatory --headless --script tools/story_screenshots.obs --save-dir "$save" --screen 1080x1920 --seed 1
rm -rf "$save"
