#!/usr/bin/env bash
# The pages' stress script over the demonstration world (with its flight plans beside the
# database) through the native simhost and through a Windows build's simhost.exe and its own
# orvant.gau under wine: the printed output must be the same bytes.
#   compare_stress_hosts.sh SCRIPT FPLS NATIVE_BUILD WINDOWS_BUILD WINE_ENV [--x87-24]
# Exits 77 (skipped) when WINDOWS_BUILD is empty or has no simhost.exe.
set -euo pipefail
script=$1 fpls=$2 native=$3 windows=$4 wine_env=$5 option=${6:-}
if [ -z "$windows" ] || [ ! -f "$windows/host/simhost.exe" ]; then
  echo "no Windows build given: skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
writer=$(find "$native" -name scenery_writer -type f -perm -u+x | head -n 1)
run() {  # name, build, program...
  local name=$1 build=$2; shift 2
  local module=$(find "$build/orvant" -name orvant.gau | head -n 1)
  mkdir -p "$work/$name"
  "$writer" --demo-world "$work/$name/sim" >/dev/null
  mkdir -p "$work/$name/sim/QXD_ORVANT"
  cp "$fpls" "$work/$name/sim/QXD_ORVANT/fpls.dat"
  sed -e "s|@ROOT@|$work/$name/sim|g" -e "s|@ORVANT@|$module|g" "$script" > "$work/$name/stress.host"
  (cd "$work/$name" && "$@" stress.host > "$work/$name/out.txt")
}
run native "$native" "$native/host/simhost"
run windows "$windows" "$wine_env" "$windows/host/simhost.exe" $option
if ! cmp -s "$work/native/out.txt" "$work/windows/out.txt"; then
  diff "$work/native/out.txt" "$work/windows/out.txt" | head -40
  echo "the Windows host printed other bytes than the native one"
  exit 1
fi
echo "same $(wc -c < "$work/native/out.txt") bytes from both hosts"
