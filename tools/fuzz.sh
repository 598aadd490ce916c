#!/usr/bin/env bash
# Fuzzes the game's input readers with libFuzzer (clang, AddressSanitizer + UBSan):
# save loading, content loading, PNG decoding and the runner's script parser.
#
#   ./tools/fuzz.sh SECONDS [TARGET...]     (targets: png_fuzz content_fuzz save_fuzz script_fuzz)
#
# Each target runs SECONDS from its committed corpus (fuzz/corpus/TARGET); the inputs it
# finds collect in build/fuzz/corpus/TARGET. An input that crashes is written to
# fuzz/crashes/TARGET/: commit it with the fix, and ./tools/test.sh replays it for ever.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-}
if ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
  echo "usage: $0 SECONDS [TARGET...]" >&2
  exit 2
fi
shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(png_fuzz content_fuzz save_fuzz script_fuzz)

./tools/setup.sh
# clang's libFuzzer runtime is needed here only, never by play.sh or test.sh.
extra=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || extra+=("$p")
done
if [ ${#extra[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=900 install -y -qq "${extra[@]}"
fi

cmake --preset fuzz >/dev/null
cmake --build build/fuzz -j"${JOBS:-6}" --target "${targets[@]}"

status=0
for t in "${targets[@]}"; do
  mkdir -p "build/fuzz/corpus/$t" "fuzz/crashes/$t"
  log="build/fuzz/$t.log"
  set +e
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} "build/fuzz/fuzz/$t" -max_total_time="$seconds" -rss_limit_mb=1536 \
    -timeout=25 -print_final_stats=1 -artifact_prefix="fuzz/crashes/$t/" \
    "build/fuzz/corpus/$t" "fuzz/corpus/$t" >"$log" 2>&1
  rc=$?
  set -e
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  corpus=$(find "build/fuzz/corpus/$t" -type f | wc -l)
  if [ $rc -eq 0 ]; then
    echo "$t: ${runs:-?} runs in ${seconds} s, corpus $corpus inputs, crashes: 0"
  else
    echo "$t: ${runs:-?} runs, crashes: 1 (exit $rc; see $log and fuzz/crashes/$t/)"
    status=1
  fi
done
exit $status
