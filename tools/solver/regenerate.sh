#!/usr/bin/env bash
# Remakes the solver's walkthrough scripts (tests/scripts/solver/walkthrough_<class>.obs):
# the shortest path the solver finds from a new game to the clear and back to the title,
# on each of the five aspect classes. Run it after a content change breaks them.
# Deterministic: the same content and seed give the same scripts.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset release >/dev/null
cmake --build build/release -j"${JOBS:-6}" --target observatory-solver observatory
out=tests/scripts/solver
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
build/release/tools/observatory-solver --seed 1 --walkthrough "$tmp/walk.obs" | tail -12 || true
[ -s "$tmp/walk.obs" ] || { echo "the solver found no way to the clear" >&2; exit 1; }
for class in standard:1080x1920 3x4:1536x2048 9x19.5:1080x2340 1x2:1080x2160 41x59:1180x1698; do
  name="${class%%:*}"; size="${class#*:}"
  file="$out/walkthrough_$name.obs"
  {
    echo "# Made by tools/solver/regenerate.sh (observatory-solver --seed 1): the shortest way the"
    echo "# solver found from a new game to the clear and back to the title, each progress step"
    echo "# played from a continued game (restart, continue). Do not edit; regenerate."
    sed "s/^screen .*/screen ${size/x/ }/" "$tmp/walk.obs"
  } > "$file"
  if ! build/release/app/observatory --headless --script "$file" --save-dir "$tmp/save_$name" >"$tmp/$name.log" 2>&1; then
    echo "walkthrough_$name.obs does not replay on $size:" >&2
    grep -A1 "^$file:" "$tmp/$name.log" >&2 || tail -3 "$tmp/$name.log" >&2
    failed=1
  fi
done
exit "${failed:-0}"
