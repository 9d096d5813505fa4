#!/bin/sh
# Runs the private-profile sequence natively and under wine (wine64 or 32-bit wine, as the given
# wine_env script does) and requires identical answers.
#   ini_diff.sh <native platform_ini_diff> <Windows platform_ini_diff.exe> <scripts/wine_env.sh>
# Exits 77 (skipped) when the Windows program is not given or not built.
native=$1
win=$2
wine_env=$3
if [ -z "$win" ] || [ ! -f "$win" ]; then
  echo "skipped: set ORV_WIN_INI_DIFF_EXE to platform_ini_diff.exe of an x86_64 build folder" >&2
  exit 77
fi
wine_env=$(cd "$(dirname "$wine_env")" && pwd)/$(basename "$wine_env")
abs() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
native=$(abs "$native")
win=$(abs "$win")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/native" "$work/win"
"$native" "$work/native" >"$work/native.txt" || { echo "native run failed" >&2; exit 1; }
# Run from the Windows build folder so that wine_env.sh uses that folder's wine prefix.
(cd "$(dirname "$win")" && "$wine_env" "$win" "Z:$work/win") >"$work/win.raw" ||
  { echo "wine run failed" >&2; exit 1; }
tr -d '\r' <"$work/win.raw" >"$work/win.txt"
if ! diff -u "$work/win.txt" "$work/native.txt"; then
  echo "posix answers (+) differ from the Windows functions (-)" >&2
  exit 1
fi
echo "identical: $(wc -l <"$work/native.txt") answers"
