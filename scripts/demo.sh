#!/usr/bin/env bash
# The main job: builds everything natively and runs the navigator in the simulator stand-in:
# power on, warm-up, self-test, screens printed and pictures written to out/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/install_deps.sh
cmake -G Ninja -S "$root" -B "$root/build/native" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build/native" -j "${JOBS:-2}"
mkdir -p out/sim
host=$(find "$root/build/native" -name simhost -type f -perm -u+x | head -n 1)
module=$(find "$root/build/native" -name orvant.gau | head -n 1)
sed -e "s|@SIM@|$root/out/sim|g" -e "s|@ORVANT@|$module|g" -e "s|@OUT@|$root/out|g" \
  scripts/demo.host > out/demo.host
"$host" out/demo.host
echo "pictures written to $root/out"
