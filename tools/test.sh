#!/usr/bin/env bash
# Builds with AddressSanitizer + UBSan and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake --preset dev >/dev/null
cmake --build build/dev -j"$(nproc)"
# The escape proof (ctest's solver.proof.*) runs the optimised solver.
cmake --preset release >/dev/null
cmake --build build/release -j"$(nproc)" --target observatory-solver
export SDL_AUDIODRIVER=dummy
# Tests write under the temp folder; one of this run's own keeps runs of several
# checkouts on one machine from sharing (and deleting) each other's files.
TMPDIR="$(mktemp -d "${TMPDIR:-/tmp}/obs-test.XXXXXX")"
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
ctest --test-dir build/dev --output-on-failure -j"$(nproc)" --timeout 300
