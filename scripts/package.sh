#!/usr/bin/env bash
# Builds the shipped i686 modules and the panel tool in Release (the build/win32
# configuration) and writes the release package out/orvant-VERSION-win32.zip:
#   Gauges/orvant.gau, Gauges/navbridge.gau, Gauges/padio.gau, panel.cfg (the lines to add),
#   INSTALL.txt (installation and first use), LICENSE, guide/ (the pilot's guide as HTML),
#   Tools/orvant-navdata.exe (the database built from navigation data outside the simulator),
# the text files with CRLF line ends, and the Windows installer out/orvant-VERSION-setup.exe
# (makensis, packaging/installer.nsi; it also carries orvant-panel-setup.exe).
# The zip is then checked by scripts/check_package.sh. Entries carry a fixed time stamp, so
# the same modules give the same zip.
# Usage: scripts/package.sh [--no-build] [BUILD_FOLDER]   (default build/win32)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=1
if [ "${1:-}" = --no-build ]; then build=0; shift; fi
dir=${1:-$root/build/win32}
version=$(tr -d ' \n' < VERSION)
if ((build)); then
  bash scripts/install_deps.sh
  cmake -G Ninja -S "$root" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$dir" -j "${JOBS:-2}" --target orvant navbridge padio orvant-panel-setup orvant-navdata
fi
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
name=orvant-$version-win32
mkdir -p "$stage/Gauges"
for m in orvant navbridge padio; do
  f=$(find "$dir" -name "$m.gau" -not -path '*/tests/*' | head -n 1)
  [ -n "$f" ] || { echo "package: $m.gau not built in $dir" >&2; exit 1; }
  cp "$f" "$stage/Gauges/"
done
mkdir -p "$stage/Tools"
f=$(find "$dir" -name orvant-navdata.exe -not -path '*/tests/*' | head -n 1)
[ -n "$f" ] || { echo "package: orvant-navdata.exe not built in $dir" >&2; exit 1; }
cp "$f" "$stage/Tools/"
# Text files with CRLF line ends: the Notepad of the period shows LF-only files as one line.
for f in packaging/panel.cfg packaging/INSTALL.txt LICENSE; do
  sed -e 's/\r$//' -e 's/$/\r/' "$f" > "$stage/$(basename "$f")"
done
# Debian's python3-markdown belongs to the system's interpreter, whatever python3 is first on PATH.
py=/usr/bin/python3; [ -x "$py" ] || py=python3
"$py" scripts/guide_html.py docs/guide "$stage/guide"
find "$stage" -exec touch -h -d "2026-01-01 00:00:00" {} +
mkdir -p out
rm -f "out/$name.zip"
(cd "$stage" && TZ=UTC zip -q -X -D -r "$root/out/$name.zip" \
  Gauges/orvant.gau Gauges/navbridge.gau Gauges/padio.gau Tools/orvant-navdata.exe panel.cfg INSTALL.txt \
  LICENSE guide)
bash scripts/check_package.sh "out/$name.zip"
echo "package written: out/$name.zip"

# The installer: the same files and the i686 panel tool.
tool=$(find "$dir" -name orvant-panel-setup.exe -not -path '*/tests/*' | head -n 1)
[ -n "$tool" ] || { echo "package: orvant-panel-setup.exe not built in $dir" >&2; exit 1; }
cp "$tool" "$stage/"
rm -f "out/orvant-$version-setup.exe"
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$root/out/orvant-$version-setup.exe" \
  packaging/installer.nsi
echo "installer written: out/orvant-$version-setup.exe"
