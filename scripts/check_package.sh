#!/usr/bin/env bash
# Checks a release package: exactly the expected entries; the licence and the guide present;
# the panel.cfg fragment places "Orvant" and both navbridge gauges; and the three modules pass
# scripts/check_modules.sh (PE32 DLLs exporting ImportTable and Linkage, Windows XP versions,
# only imports on the Windows XP allow-list, no TLS directory, no debug data).
# Usage: scripts/check_package.sh ZIP
set -euo pipefail
zipfile=${1:?release zip}
here=$(cd "$(dirname "$0")" && pwd)
expected="Gauges/navbridge.gau
Gauges/orvant.gau
Gauges/padio.gau
INSTALL.txt
LICENSE
panel.cfg"
status=0
fail() { echo "FAIL package: $*"; status=1; }
[ -f "$zipfile" ] || { echo "FAIL package: no file $zipfile"; exit 1; }
entries=$(zipinfo -1 "$zipfile" 2>/dev/null | sort) || { echo "FAIL package: not a zip"; exit 1; }
if [ "$entries" != "$expected" ]; then
  fail "entries differ: $(diff <(echo "$expected") <(echo "$entries") | grep '^[<>]' | tr '\n' ' ')"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zipfile" -d "$work"
grep -q '^MIT License' "$work/LICENSE" 2>/dev/null && grep -q 'the Orvant authors' "$work/LICENSE" ||
  fail "LICENSE is not the MIT licence of the Orvant authors"
for g in 'orvant!Orvant' 'navbridge!GPS_In_Out' 'navbridge!GPS_Test'; do
  grep -qE "^gauge[0-9]+=$g," "$work/panel.cfg" 2>/dev/null || fail "panel.cfg does not place $g"
done
for word in 'QXD_ORVANT' 'qx_orlex.cnf' 'ORVANT Hide/Show' 'ORVANT AFP->FPL0' 'ORVANT AP Toggle'; do
  grep -qF "$word" "$work/INSTALL.txt" 2>/dev/null || fail "INSTALL.txt does not mention $word"
done
bash "$here/check_modules.sh" "$work/Gauges" || status=1
if ((status == 0)); then echo "ok package $(basename "$zipfile")"; fi
exit $status
