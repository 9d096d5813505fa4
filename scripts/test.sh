#!/usr/bin/env bash
# Builds everything and runs every test: the Windows x86_64 build under wine64, the i686 build
# (the shipped modules, run by its host and tests under 32-bit wine, once with the modules at
# 24-bit x87 precision), native (with the byte comparisons against both Windows builds),
# AddressSanitizer + UndefinedBehaviorSanitizer, ThreadSanitizer, the shipped modules' checks,
# the release package's check and a short run of every fuzzer.
#
# Some x86_64 machines refuse every 32-bit program. The script asks first
# (scripts/can_exec_i386.sh) and prints the answer; on such a machine the i686 tree is still
# configured and built in full (a compile or link fault fails the run) and its modules are
# checked, but nothing 32-bit is executed: those runs are named as skipped, here and in the
# summary at the end.
#
# Usage: scripts/test.sh [FUZZ_SECONDS]   (default 5 per target)
#        scripts/test.sh --stage i686     (only the i686 build and its runs; for the gate's test)
# ORV_I686_TARGET limits the i686 build to one target (the gate's test only).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
stage=all
if [ "${1:-}" = --stage ]; then stage=${2:?--stage needs a name (i686)}; shift 2; fi
fuzz_seconds=${1:-5}
jobs=${JOBS:-2}

# 32-bit programs: asked once, before anything else (binutils come with the compiler).
if i386_answer=$(bash scripts/can_exec_i386.sh); then can_i386=1; else can_i386=0; fi
echo "32-bit programs on this machine: $i386_answer"
export ORV_I386=$i386_answer

if [ "$stage" = all ]; then
  bash scripts/install_deps.sh
  if ((!can_i386)) && [[ $i386_answer == *"binutils"* ]]; then  # asked again with binutils
    if i386_answer=$(bash scripts/can_exec_i386.sh); then can_i386=1; fi
    echo "32-bit programs on this machine: $i386_answer"
    export ORV_I386=$i386_answer
  fi
fi

failed=()
skipped=()
configure_build() {  # dir, cmake args...
  local dir=$1; shift
  cmake -G Ninja -S "$root" -B "$root/build/$dir" "$@" >/dev/null
  cmake --build "$root/build/$dir" -j "$jobs" ${build_target:+--target "$build_target"}
}
run_ctest() {  # dir, label, extra ctest arguments...
  local dir=$1 label=$2; shift 2
  echo "=== tests: $label"
  if ! ctest --test-dir "$root/build/$dir" --output-on-failure -j "$jobs" "$@"; then
    failed+=("$label")
  fi
}
summary() {
  local s
  for s in "${skipped[@]}"; do echo "SKIPPED: $s"; done
  if ((${#failed[@]})); then
    echo "FAILED: ${failed[*]}"
    exit 1
  fi
  echo "all test configurations passed${skipped:+ (with the runs above skipped)}"
}

i686_stage() {
  echo "=== build: Windows i686 (the shipped modules; host and tests under 32-bit wine)"
  build_target=${ORV_I686_TARGET:-} configure_build win32 \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release
  if ((can_i386)); then
    (cd "$root/build/win32" && "$root/scripts/wine32_env.sh" cmd /c exit >/dev/null 2>&1 || true)
    # The host scripts, the simulator link scripts (each also with --x87-24) and the platform
    # tests.
    run_ctest win32 "wine32" --repeat until-pass:2
  else
    local reason=${i386_answer#no: }
    local line="32-bit runs: this machine cannot execute 32-bit programs ($reason). Not run:"
    line+=" the i686 build's tests under 32-bit wine (host scripts, simulator-link scripts,"
    line+=" platform and joystick tests, the runs at 24-bit x87) and the native comparisons"
    line+=" against the i686 modules. The i686 tree was built and its modules are checked."
    echo "SKIPPED: $line"
    skipped+=("$line")
  fi
}

if [ "$stage" = i686 ]; then
  i686_stage
  summary
  exit 0
fi
[ "$stage" = all ] || { echo "unknown stage: $stage" >&2; exit 2; }

echo "=== build: Windows x86_64 (tests under wine64)"
configure_build win64 -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DORV_BENCH=OFF
# Make the wine prefix once before the tests start in parallel; a test whose wine fails to
# start (it happens now and then on a loaded machine) is run once more.
(cd "$root/build/win64" && "$root/scripts/wine_env.sh" cmd /c exit >/dev/null 2>&1 || true)
run_ctest win64 "wine64" --repeat until-pass:2

i686_stage

echo "=== build: native"
# The comparisons with the i686 build are registered only where its programs can run.
win32_for_native=""
((can_i386)) && win32_for_native="$root/build/win32"
configure_build native -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_WIN64_BUILD="$root/build/win64" \
  -DORV_WIN32_BUILD="$win32_for_native"
run_ctest native "native"

echo "=== tests: the 32-bit gate"
# With "cannot execute" assumed, a compile fault in the i686 tree still fails the run.
if ! bash tests/ci/i386_gate_test.sh; then failed+=("32-bit gate"); fi

echo "=== build: address and undefined-behaviour sanitizers"
configure_build asan -DCMAKE_BUILD_TYPE=Debug -DORV_SANITIZE=address -DORV_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_ctest asan "asan+ubsan"

echo "=== build: thread sanitizer"
configure_build tsan -DCMAKE_BUILD_TYPE=Debug -DORV_SANITIZE=thread -DORV_BENCH=OFF
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 run_ctest tsan "tsan"

echo "=== tests: shipped modules"
if ! bash scripts/check_modules.sh "$root/build/win32"; then failed+=("shipped modules"); fi

echo "=== tests: release package"
# The package of the modules just built, and its check against damaged copies (an x86_64
# module among them).
if ! { bash scripts/package.sh --no-build "$root/build/win32" &&
       bash tests/package/check_package_test.sh "$root/out/orvant-$(tr -d ' \n' < VERSION)-win32.zip" \
         "$(find "$root/build/win64" -name orvant.gau -not -path '*/tests/*' | head -n 1)"; }; then
  failed+=("release package")
fi

echo "=== tests: the Windows installer under 32-bit wine"
# Silent install into a made-up simulator folder, the panels checked, uninstall, byte-for-byte
# restore (skipped, 77, where 32-bit programs cannot run).
installer_rc=0
bash tests/package/installer_test.sh "$root/out/orvant-$(tr -d ' \n' < VERSION)-setup.exe" \
  "$root/build/win32" || installer_rc=$?
case $installer_rc in
  0) ;;
  77) skipped+=("the Windows installer's run under 32-bit wine (this machine cannot execute 32-bit programs)") ;;
  *) failed+=("Windows installer") ;;
esac

if [ -x scripts/fuzz.sh ] && [ "$fuzz_seconds" != 0 ]; then
  echo "=== fuzz: $fuzz_seconds s per target"
  if ! bash scripts/fuzz.sh "$fuzz_seconds"; then failed+=("fuzz"); fi
fi

summary
