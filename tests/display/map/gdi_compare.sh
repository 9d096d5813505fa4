#!/usr/bin/env bash
# Draws the map geometry with the native (cairo) program and the x86_64 Windows (GDI) program
# under wine64 and compares the two pictures within the program's tolerance.
#   gdi_compare.sh NATIVE_PROGRAM WINDOWS_PROGRAM WINE_ENV
# Exits 77 (skipped) when no Windows program is given or built.
set -euo pipefail
native=$1 windows=$2 wine_env=$3
if [ -z "$windows" ] || [ ! -f "$windows" ]; then
  echo "no x86_64 Windows build of map_geometry_picture: skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$native" draw "$work/cairo.ppm"
# Drive Z: is the Unix root under wine.
(cd "$(dirname "$windows")" && "$wine_env" "$windows" draw "Z:$work/gdi.ppm")
"$native" compare "$work/cairo.ppm" "$work/gdi.ppm"
