#!/usr/bin/env bash
# Runs one script with the native simhost and with a Windows build's simhost.exe under wine (each
# with the navigator and fixture modules of its own build) and requires the same bytes.
#   compare_hosts.sh SCRIPT NATIVE_BUILD WINDOWS_BUILD WINE_ENV
# WINE_ENV is scripts/wine_env.sh for an x86_64 build, scripts/wine32_env.sh for the i686 one.
# Exits 77 (skipped) when WINDOWS_BUILD is empty or has no simhost.exe.
set -euo pipefail
script=$1 native=$2 windows=$3 wine_env=$4
if [ -z "$windows" ] || [ ! -f "$windows/host/simhost.exe" ]; then
  echo "no Windows build given (ORV_WIN_HOST_BUILD_DIR / ORV_WIN32_BUILD): skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {  # build folder, emulator..., output file
  local build=$1 out=$2; shift 2
  local name=$(basename "$script" .host)
  rm -rf "$work/root" && mkdir -p "$work/root"
  sed -e "s|@ROOT@|$work/root|g" -e "s|@ORVANT@|$(find "$build/orvant" -name orvant.gau | head -n 1)|g" \
    "$script" > "$work/$name.host"
  (cd "$build/tests/host/run" && "$@" "$work/$name.host" > "$out")
}
run "$native" "$work/native.out" "$native/host/simhost"
run "$windows" "$work/windows.out" "$wine_env" "$windows/host/simhost.exe"
if ! cmp -s "$work/native.out" "$work/windows.out"; then
  diff "$work/native.out" "$work/windows.out" | head -40
  echo "the Windows host printed other bytes than the native one"
  exit 1
fi
echo "same $(wc -c < "$work/native.out") bytes from both hosts"
