#!/usr/bin/env bash
# Builds with AddressSanitizer + UBSan and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake --preset dev >/dev/null
cmake --build build/dev -j"$(nproc)"
export SDL_AUDIODRIVER=dummy
ctest --test-dir build/dev --output-on-failure -j"$(nproc)" --timeout 300
