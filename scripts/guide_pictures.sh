#!/usr/bin/env bash
# Makes every picture of the pilot's guide from the real navigator module in the simulator
# stand-in, into docs/guide/pictures (or OUT). One command regenerates them all; the test
# tests/guide/guide_pictures_test.sh makes them afresh and compares them with the committed ones.
# Usage: scripts/guide_pictures.sh [BUILD_FOLDER [OUT_FOLDER]]   (default build/native)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$(realpath "${1:-$root/build/native}")
out=$(realpath -m "${2:-$root/docs/guide/pictures}")
host=$(find "$build" -name simhost -type f -perm -u+x | head -n 1)
module=$(find "$build" -name orvant.gau -not -path '*/tests/*' | head -n 1)
writer=$(find "$build" -name scenery_writer -type f -perm -u+x | head -n 1)
padio=$(find "$build" -name padio.gau -not -path '*/tests/*' | head -n 1)
[ -n "$host" ] && [ -n "$module" ] && [ -n "$writer" ] && [ -n "$padio" ] ||
  { echo "guide_pictures: build simhost, orvant, padio and scenery_writer in $build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$writer" --demo-world "$work/sim" >/dev/null
mkdir -p "$work/sim/QXD_ORVANT" "$out"
cp tests/guidance/host/demo_route_fpls.dat "$work/sim/QXD_ORVANT/fpls.dat"
sed -e "s|@SIM@|$work/sim|g" -e "s|@ORVANT@|$module|g" -e "s|@OUT@|$out|g" \
  scripts/guide_pictures.host > "$work/pictures.host"
"$host" "$work/pictures.host" >/dev/null
sed -e "s|@SIM@|$work/sim|g" -e "s|@PADIO@|$padio|g" -e "s|@OUT@|$out|g" \
  scripts/guide_joystick.host > "$work/joystick.host"
"$host" "$work/joystick.host" >/dev/null
python3 scripts/guide_zones.py "$out/face.png" "$out/face-zones.png" 2
echo "guide pictures written to $out"
