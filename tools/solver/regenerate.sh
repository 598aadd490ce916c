#!/usr/bin/env bash
# Remakes the solver's walkthrough scripts from the shortest path it finds to the clear:
#   tests/scripts/solver/walkthrough_<class>.obs  one game on each of the five aspect
#       classes, title -> clear -> title, back to the title through the menu and continue
#       between progress moves;
#   tests/scripts/solver/walkthrough_restarts.obs the same path with the app ended and
#       the game continued (restart) before every progress move.
# Run it after a content change breaks them. Deterministic: same content, same scripts.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset release >/dev/null
cmake --build build/release -j"${JOBS:-6}" --target observatory-solver observatory
out=tests/scripts/solver
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
build/release/tools/observatory-solver --seed 1 --walkthrough "$tmp/restarts.obs" \
  --walkthrough-played "$tmp/played.obs" | tail -12 || true
[ -s "$tmp/restarts.obs" ] && [ -s "$tmp/played.obs" ] || { echo "the solver found no way to the clear" >&2; exit 1; }
header() {
  echo "# Made by tools/solver/regenerate.sh (observatory-solver --seed 1): the shortest way the"
  echo "# solver found from a new game to the clear and back to the title, $1."
  echo "# Do not edit; regenerate."
}
check() {
  if ! build/release/app/observatory --headless --script "$1" --save-dir "$tmp/save_$(basename "$1")" >"$tmp/log" 2>&1; then
    echo "$1 does not replay:" >&2
    grep -A1 "^$1:" "$tmp/log" >&2 || tail -3 "$tmp/log" >&2
    failed=1
  fi
}
{ header "each progress move from a continued game (restart, continue)"; cat "$tmp/restarts.obs"; } > "$out/walkthrough_restarts.obs"
check "$out/walkthrough_restarts.obs"
for class in standard:1080x1920 3x4:1536x2048 9x19.5:1080x2340 1x2:1080x2160 41x59:1180x1698; do
  name="${class%%:*}"; size="${class#*:}"
  file="$out/walkthrough_$name.obs"
  { header "as one game (menu, title, continue between progress moves), at ${size}"
    sed "s/^screen .*/screen ${size/x/ }/" "$tmp/played.obs"; } > "$file"
  check "$file"
done
exit "${failed:-0}"
