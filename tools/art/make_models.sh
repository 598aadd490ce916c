#!/usr/bin/env bash
# Remakes every model under content/ from the Blender scripts in tools/art/.
# Blender is an authoring tool only: the game and its tests load the committed .glb files.
# Installs Blender (and numpy, which its glTF exporter needs) when they are missing.
set -euo pipefail
cd "$(dirname "$0")/../.."

need=()
command -v blender >/dev/null || need+=(blender)
dpkg-query -W -f='${Status}' python3-numpy 2>/dev/null | grep -q "install ok installed" || need+=(python3-numpy)
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  echo "Installing: ${need[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=900 install -y -qq "${need[@]}"
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
for script in tools/art/make_*.py; do
  echo "== $script"
  if ! blender -b --factory-startup --python-exit-code 1 --python "$script" >"$log" 2>&1; then
    cat "$log"
    exit 1
  fi
  grep "^wrote " "$log" || true
done
ls -l content/Models/
