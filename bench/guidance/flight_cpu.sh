#!/usr/bin/env bash
# The navigator's total processor time while flying, against the simulated time: runs
# bench/guidance/flight_hour.host (one virtual hour of coupled flight over the demonstration
# world, the worker and the draw at 20 frames a second) in simhost and prints the `cpu` lines.
# The second line is the flight; the goal is under 2 % of one core. The figure is the whole
# process's (the host's own aircraft model and frame loop included), so it bounds the modules'.
#   bench/guidance/flight_cpu.sh [BUILD]     (default build/release, a Release build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
host=$(find "$build/host" -name simhost -type f -perm -u+x | head -n 1)
orvant=$(find "$build/orvant" -name orvant.gau | head -n 1)
navbridge=$(find "$build/navbridge" -name navbridge.gau | head -n 1)
writer=$(find "$build" -name scenery_writer -type f -perm -u+x | head -n 1)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$writer" --demo-world "$work/sim" >/dev/null
mkdir -p "$work/sim/QXD_ORVANT"
cp "$root/tests/guidance/host/demo_route_fpls.dat" "$work/sim/QXD_ORVANT/fpls.dat"
sed -e "s|@ROOT@|$work/sim|g" -e "s|@ORVANT@|$orvant|g" -e "s|@NAVBRIDGE@|$navbridge|g" \
  "$here/flight_hour.host" > "$work/flight_hour.host"
"$host" "$work/flight_hour.host" | grep '^cpu '
