#!/usr/bin/env bash
# Checks a release package: exactly the expected entries (and the guide's pages with an index);
# the licence; the text files plain ASCII with CRLF line ends; the panel.cfg lines place
# "Orvant" in a hidden window of ident 18000 and leave the bridge out (a stock panel does not
# power a bridged navigator); and the three modules pass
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
Tools/orvant-navdata.exe
panel.cfg"
status=0
fail() { echo "FAIL package: $*"; status=1; }
[ -f "$zipfile" ] || { echo "FAIL package: no file $zipfile"; exit 1; }
entries=$(zipinfo -1 "$zipfile" 2>/dev/null | LC_ALL=C sort) || { echo "FAIL package: not a zip"; exit 1; }
grep -qx 'guide/index.html' <<<"$entries" || fail "no guide/index.html"
entries=$(grep -v '^guide/' <<<"$entries" || true)
if [ "$entries" != "$expected" ]; then
  fail "entries differ: $(diff <(echo "$expected") <(echo "$entries") | grep '^[<>]' | tr '\n' ' ')"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zipfile" -d "$work"
grep -q '^MIT License' "$work/LICENSE" 2>/dev/null && grep -q 'the Orvant authors' "$work/LICENSE" ||
  fail "LICENSE is not the MIT licence of the Orvant authors"
grep -qE $'^gauge00=orvant!Orvant, 0,0,441,142\r$' "$work/panel.cfg" 2>/dev/null ||
  fail "panel.cfg does not place orvant!Orvant"
for line in 'visible=0' 'ident=18000' 'WindowNN=Orvant GPS'; do
  grep -qx "$line"$'\r' "$work/panel.cfg" 2>/dev/null || fail "panel.cfg has no line $line"
done
! grep -qE '^gauge[0-9]+=navbridge!' "$work/panel.cfg" 2>/dev/null ||
  fail "panel.cfg puts the bridge on every panel"
for f in INSTALL.txt panel.cfg LICENSE $(cd "$work" && find guide -name '*.html' 2>/dev/null); do
  [ -f "$work/$f" ] || continue
  LC_ALL=C grep -q $'[\x80-\xff]' "$work/$f" && fail "$f is not plain ASCII"
  # every line ends in CR LF: no LF without its CR before it
  [ "$(LC_ALL=C grep -c $'[^\r]$\|^$' "$work/$f")" = 0 ] || fail "$f has lines without CR LF"
done
for word in 'QXD_ORVANT' 'qx_orlex.cnf' 'ORVANT Hide/Show' 'ORVANT AFP->FPL0' 'ORVANT AP Toggle'; do
  grep -qF "$word" "$work/INSTALL.txt" 2>/dev/null || fail "INSTALL.txt does not mention $word"
done
bash "$here/check_modules.sh" "$work/Gauges" || status=1
if ((status == 0)); then echo "ok package $(basename "$zipfile")"; fi
exit $status
