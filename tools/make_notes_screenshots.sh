#!/usr/bin/env bash
# Renders docs/notes/: the note board with two notes on each aspect class, offscreen with
# the headless runner (no display needed). Small screens of each shape keep the files small.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake --preset release >/dev/null
cmake --build build/release --target observatory
mkdir -p docs/notes
# name, screen, board template of the class
while read -r name size board; do
  save=$(mktemp -d)
  script=$(mktemp --suffix=.obs)
  sed "s/NAME/$name/g; s/BOARD/$board/g" tools/notes_screenshots.obs >"$script"
  build/release/app/observatory --headless --script "$script" --save-dir "$save" --screen "$size" --seed 1
  rm -rf "$save" "$script"
done <<'LIST'
9x16 540x960 NoteBoard
3x4 780x1040 NoteBoard34
41x59 820x1180 NoteBoard34
9x19.5 540x1170 NoteBoard919
1x2 540x1080 NoteBoard919
LIST
