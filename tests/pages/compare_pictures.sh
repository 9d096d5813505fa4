#!/usr/bin/env bash
# The page pictures script (host/page_pictures.host) through the native simhost (cairo) and an
# x86_64 Windows build's simhost.exe and its own orvant.gau under wine64 (GDI): the same screen
# text, and every picture the same within page_picture_compare's tolerance.
#   compare_pictures.sh SCRIPT FPLS NATIVE_BUILD WINDOWS_BUILD WINE_ENV COMPARE_PROGRAM
# Exits 77 (skipped) when WINDOWS_BUILD is empty or has no simhost.exe.
set -euo pipefail
script=$1 fpls=$2 native=$3 windows=$4 wine_env=$5 compare=$6
if [ -z "$windows" ] || [ ! -f "$windows/host/simhost.exe" ]; then
  echo "no Windows build given: skipped"
  exit 77
fi
work=$(mktemp -d)
[ -n "${KEEP_WORK:-}" ] && echo "work: $work" || trap 'rm -rf "$work"' EXIT
writer=$(find "$native" -name scenery_writer -type f -perm -u+x | head -n 1)
run() {  # name, build, program...
  local name=$1 build=$2; shift 2
  local module=$(find "$build/orvant" -name orvant.gau | head -n 1)
  mkdir -p "$work/$name/out"
  "$writer" --demo-world "$work/$name/sim" >/dev/null
  mkdir -p "$work/$name/sim/QXD_ORVANT"
  cp "$fpls" "$work/$name/sim/QXD_ORVANT/fpls.dat"
  sed -e "s|@ROOT@|$work/$name/sim|g" -e "s|@ORVANT@|$module|g" -e "s|@OUT@|$work/$name/out|g" \
    "$script" > "$work/$name/pictures.host"
  (cd "$work/$name" && "$@" pictures.host > "$work/$name/screens.txt")
}
run native "$native" "$native/host/simhost"
run windows "$windows" "$wine_env" "$windows/host/simhost.exe"
status=0
if ! cmp -s "$work/native/screens.txt" "$work/windows/screens.txt"; then
  diff "$work/native/screens.txt" "$work/windows/screens.txt" | head -20
  echo "the Windows host printed other screens"
  status=1
fi
pairs=()
for f in $(cd "$work/native/out" && ls *.png); do
  pairs+=("$work/native/out/$f" "$work/windows/out/$f")
done
[ ${#pairs[@]} -ge 40 ] || { echo "only $((${#pairs[@]} / 2)) pictures"; status=1; }
"$compare" "${pairs[@]}" || status=1
exit $status
