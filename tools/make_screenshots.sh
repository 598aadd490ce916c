#!/usr/bin/env bash
# Renders the README's screenshots offscreen (no display needed) with the headless runner.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake --preset release >/dev/null
cmake --build build/release --target observatory
mkdir -p docs/screenshots docs/room
for size in 1080x1920 1536x2048 1080x2340; do
  save=$(mktemp -d)
  script=$(mktemp --suffix=.obs)
  sed "s/SIZE/$size/g" tools/screenshots.obs >"$script"
  build/release/app/observatory --headless --script "$script" --save-dir "$save" --screen "$size" --seed 1
  rm -rf "$save" "$script"
done
# The building's own views.
save=$(mktemp -d)
build/release/app/observatory --headless --script tools/art/views.obs --save-dir "$save" --screen 1080x1920 --seed 1
rm -rf "$save"
