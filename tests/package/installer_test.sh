#!/usr/bin/env bash
# The Windows installer under 32-bit wine, silently: into a made-up simulator folder with two
# aircraft panels of the period's layout (and one aircraft without a panel), it must copy every
# file, add the navigator's window (and the joystick module, asked for) to the two chosen
# panels with the next free numbers and keep a byte-for-byte backup of each; the uninstaller
# must remove the files and give both panel.cfg files back byte for byte.
# Exit status 77 (skipped) where 32-bit programs cannot run (scripts/wine32_env.sh).
# Usage: installer_test.sh SETUP_EXE BUILD_FOLDER   (the wine prefix lives in BUILD_FOLDER)
set -uo pipefail
setup=$(realpath "${1:?installer}")
export WINEPREFIX=${WINEPREFIX:-$(realpath "${2:?build folder}")/wineprefix-installer}
here=$(cd "$(dirname "$0")/../.." && pwd)
wine32="$here/scripts/wine32_env.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sim=$work/FS9
mkdir -p "$sim/Gauges" "$sim/Aircraft/c172/panel" "$sim/Aircraft/b737/panel" "$sim/Aircraft/glider"
: > "$sim/FS9.EXE"
printf '%s\r\n' '[Window Titles]' 'Window00=Main Panel' 'Window01=Radio Stack' 'Window02=GPS' \
  '' '[Window00]' 'file=c172_background.bmp' 'size_mm=1024' 'visible=1' 'ident=MAIN_PANEL' \
  'gauge00=Cessna!Clock, 15,53,52,52' 'gauge01=Cessna172!Attitude, 284,35,89,92' '' \
  '[Window01]' 'size_mm=156,262' 'gauge00=Bendix_King_Radio!Bendix-King Radio Audio, 0,0,156,20' '' \
  '[Window02]' 'size_mm=200,150' 'gauge00=fs9gps!gps_500, 0,0,200,150' '' \
  '[Vcockpit01]' 'file=c172_vc01.bmp' > "$sim/Aircraft/c172/panel/panel.cfg"
printf '%s\n' '[window titles]' 'window00=Main' '' '[window00]' 'gauge00=b737!Pfd, 0,0,300,300' \
  '[window01]' 'gauge00=b737!Fmc, 0,0,300,400' > "$sim/Aircraft/b737/panel/panel.cfg"
cp "$sim/Aircraft/c172/panel/panel.cfg" "$work/c172.orig"
cp "$sim/Aircraft/b737/panel/panel.cfg" "$work/b737.orig"
winpath() { echo "Z:$1" | tr / '\\'; }

"$wine32" "$setup" /S "/AIRCRAFT=c172;b737" /PADIO "/D=$(winpath "$sim")"
rc=$?
((rc == 77)) && exit 77
status=0
fail() { echo "FAIL: $*"; status=1; }
((rc == 0)) || fail "the installer answered $rc"
for f in Gauges/orvant.gau Gauges/navbridge.gau Gauges/padio.gau Gauges/Orvant/guide/index.html \
  Gauges/Orvant/orvant-panel-setup.exe Gauges/Orvant/orvant-navdata.exe Gauges/Orvant/uninstall.exe \
  Gauges/Orvant/INSTALL.txt; do
  [ -f "$sim/$f" ] || fail "not installed: $f"
done
for a in c172 b737; do
  cmp -s "$sim/Aircraft/$a/panel/panel.cfg.orvant-backup" "$work/$a.orig" || fail "$a: no exact backup"
done
c172=$sim/Aircraft/c172/panel/panel.cfg
for line in 'Window03=Orvant GPS' 'Window04=Orvant joystick setup' '[Window03]' 'visible=0' \
  'ident=18000' 'gauge00=orvant!Orvant, 0,0,441,142' 'gauge02=padio!JoySYS, 0,0,15,15' '[Window04]' \
  'gauge00=padio!JoyService, 0,0,480,350'; do
  grep -qxF "$line"$'\r' "$c172" || fail "c172: no line $line"
done
grep -q navbridge "$c172" && fail "c172: the bridge was added without being asked for"
grep -qxF 'Window02=Orvant GPS' "$sim/Aircraft/b737/panel/panel.cfg" || fail "b737: no title Window02"
grep -qxF 'gauge01=padio!JoySYS, 0,0,15,15' "$sim/Aircraft/b737/panel/panel.cfg" || fail "b737: no JoySYS"
[ -e "$sim/Aircraft/glider/panel" ] && fail "an aircraft without a panel got one"

"$wine32" "$sim/Gauges/Orvant/uninstall.exe" /S "_?=$(winpath "$sim/Gauges/Orvant")" ||
  fail "the uninstaller failed"
for a in c172 b737; do
  cmp -s "$sim/Aircraft/$a/panel/panel.cfg" "$work/$a.orig" || fail "$a: panel.cfg not restored byte for byte"
  [ -e "$sim/Aircraft/$a/panel/panel.cfg.orvant-backup" ] && fail "$a: backup left behind"
done
for f in Gauges/orvant.gau Gauges/navbridge.gau Gauges/padio.gau Gauges/Orvant/guide \
  Gauges/Orvant/orvant-navdata.exe; do
  [ -e "$sim/$f" ] && fail "not removed: $f"
done
((status == 0)) && echo "ok installer: install, panels, uninstall, byte-for-byte restore"
exit $status
