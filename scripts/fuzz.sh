#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer + UndefinedBehaviorSanitizer) in their
# own folder and runs each for SECONDS seconds on a working copy of its seed corpus
# (fuzz/corpus/<target>). Exits non-zero when a target finds a crash, a leak or a hang.
#
# usage: scripts/fuzz.sh SECONDS [TARGET...]     (default: every target)
set -euo pipefail
seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}
shift || true
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ORV_FUZZ_BUILD:-$here/build-fuzz}
cc=${CC_FUZZ:-$(command -v clang-14 || command -v clang)}
cxx=${CXX_FUZZ:-$(command -v clang++-14 || command -v clang++)}

cmake -G Ninja -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
  -DORV_FUZZ=ON -DORV_SANITIZE=address -DORV_TESTS=OFF -DORV_BENCH=OFF >/dev/null
ninja -C "$build" -j2 fuzz_all

targets=("$@")
if ((${#targets[@]} == 0)); then
  for dir in "$here"/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

failed=()
for t in "${targets[@]}"; do
  work="$build/fuzz/work/$t"
  mkdir -p "$work" "$build/fuzz/artifacts/$t"
  echo "== $t (${seconds}s)"
  # Inputs up to 1 MiB reach the long-line limits, from the first run on (no length control:
  # libFuzzer would otherwise grow its limit only slowly from the largest seed, and a short run
  # would never try a long input); 10 s for one input counts as a hang.
  if ! "$build/fuzz/$t" -max_total_time="$seconds" -max_len=1048576 -len_control=0 -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/fuzz/artifacts/$t/" \
      "$work" "$here/fuzz/corpus/$t" 2>"$build/fuzz/$t.log"; then
    failed+=("$t")
    tail -n 40 "$build/fuzz/$t.log"
  else
    grep -E "^stat::number_of_executed_units|^#[0-9]+.*DONE" "$build/fuzz/$t.log" | tail -n 2 || true
  fi
done

if ((${#failed[@]})); then
  echo "fuzz targets that failed: ${failed[*]} (inputs in $build/fuzz/artifacts)"
  exit 1
fi
echo "all fuzz targets ran ${seconds}s without a finding"
