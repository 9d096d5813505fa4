#!/usr/bin/env bash
# The demonstration run (scripts/demo.host on the generated demo world: power-up, self-test,
# database build from the scenery, operation) through the native simhost and through a Windows
# build's simhost.exe and its own orvant.gau under wine; the printed screens and the database
# files written must be the same bytes. (The pictures are drawn by cairo on one side and GDI on
# the other; they are only required to be there.)
#   compare_demo.sh NATIVE_BUILD WINDOWS_BUILD WINE_ENV [--x87-24]
# Exits 77 (skipped) when WINDOWS_BUILD is empty or has no simhost.exe.
set -euo pipefail
native=$1 windows=$2 wine_env=$3 option=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "$windows" ] || [ ! -f "$windows/host/simhost.exe" ]; then
  echo "no Windows build given: skipped"
  exit 77
fi
abs() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
native=$(abs "$native") windows=$(abs "$windows") wine_env=$(abs "$wine_env")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
writer=$(find "$native" -name scenery_writer -type f -perm -u+x | head -n 1)
run() {  # name, build, module, program...
  local name=$1 module=$3; shift 3
  mkdir -p "$work/$name/out/frames"
  "$writer" --demo-world "$work/$name/sim" >/dev/null
  sed -e "s|@SIM@|$work/$name/sim|g" -e "s|@ORVANT@|$module|g" -e "s|@OUT@|$work/$name/out|g" \
    "$here/../../scripts/demo.host" > "$work/$name/demo.host"
  (cd "$work/$name" && "$@" demo.host > "$work/$name/screens.txt")
}
run native "$native" "$(find "$native/orvant" -name orvant.gau | head -n 1)" "$native/host/simhost"
run windows "$windows" "$(find "$windows/orvant" -name orvant.gau | head -n 1)" \
  "$wine_env" "$windows/host/simhost.exe" $option
status=0
for f in screens.txt $(cd "$work/native" && find sim/QXD_ORVANT -type f | sort); do
  if ! cmp -s "$work/native/$f" "$work/windows/$f"; then echo "differs: $f"; status=1; fi
done
count=$(cd "$work/native" && find sim/QXD_ORVANT -type f | wc -l)
[ "$count" -ge 5 ] || { echo "only $count database files written"; status=1; }
for f in $(cd "$work/native" && find out -name '*.png' | sort); do
  [ -s "$work/windows/$f" ] || { echo "missing picture: $f"; status=1; }
done
[ $status -eq 0 ] && echo "same screens and $count database files from both hosts"
exit $status
