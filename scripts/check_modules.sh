#!/usr/bin/env bash
# Checks the shipped 32-bit modules of an i686 build folder as the simulator on Windows XP needs
# them, and prints each module's size:
#   - a PE32 i386 DLL whose export table lists the undecorated data symbols ImportTable, Linkage;
#   - operating-system and subsystem versions no higher than 5.1 (Windows XP);
#   - every imported function on the Windows XP allow-list (scripts/xp_imports.txt);
#   - no TLS directory (XP's loader neither sets up a LoadLibrary'd DLL's static TLS nor is safe
#     with its TLS callbacks);
#   - no debug sections, debug directory or symbol table (the Release modules are stripped).
# Usage: scripts/check_modules.sh BUILD_FOLDER
set -euo pipefail
dir=${1:?build folder of the i686 build}
here=$(cd "$(dirname "$0")" && pwd)
allowed=$(grep -vE '^\s*(#|$)' "$here/xp_imports.txt" | sort -u)
objdump=i686-w64-mingw32-objdump
max_version=501  # 5.1, as major * 100 + minor
status=0
for m in orvant navbridge padio; do
  f=$(find "$dir" -name "$m.gau" -not -path '*/tests/*' | head -n 1)
  if [ -z "$f" ]; then echo "FAIL $m.gau: not built"; status=1; continue; fi
  bad=0
  fail() { echo "FAIL $m.gau: $*"; bad=1; }
  if ! file "$f" | grep -q 'PE32 executable (DLL).*Intel 80386'; then
    fail "not a PE32 i386 DLL ($(file -b "$f"))"; status=1; continue
  fi
  dump=$($objdump -p "$f")
  exports=$(sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$dump")
  for sym in ImportTable Linkage; do
    grep -qE "\] $sym\$" <<<"$exports" || fail "$sym not exported"
  done
  versions=""
  for kind in OSystem Subsystem; do
    major=$(awk -v k="Major${kind}Version" '$1 == k {print $2}' <<<"$dump")
    minor=$(awk -v k="Minor${kind}Version" '$1 == k {print $2}' <<<"$dump")
    if [ -z "$major" ] || [ -z "$minor" ] || ((major * 100 + minor > max_version)); then
      fail "$kind version ${major:-?}.${minor:-?} is above 5.1"
    fi
    versions+=" $kind ${major:-?}.${minor:-?}"
  done
  imports=$(awk '/DLL Name:/ {dll = tolower($3); next} /^$/ {dll = ""}
                 dll != "" && $1 ~ /^[0-9a-f]+$/ && NF >= 3 {print dll "!" $3}' <<<"$dump" | sort -u)
  outside=$(comm -23 <(echo "$imports") <(echo "$allowed"))
  [ -z "$outside" ] || fail "imports outside the Windows XP allow-list: $(echo $outside)"
  tls=$(awk '$1 == "Entry" && $2 == "9" {print $3 $4}' <<<"$dump")
  [ -z "$tls" ] || [ "$tls" = 0000000000000000 ] || fail "has a TLS directory"
  debug_dir=$(awk '$1 == "Entry" && $2 == "6" {print $3 $4}' <<<"$dump")
  [ -z "$debug_dir" ] || [ "$debug_dir" = 0000000000000000 ] || fail "has a debug directory"
  debug_sections=$($objdump -h "$f" | awk '$2 ~ /^\.(debug|zdebug|stab)/ {print $2}')
  [ -z "$debug_sections" ] || fail "has debug sections: $(echo $debug_sections)"
  if $objdump -t "$f" | grep -q '^\['; then fail "has a symbol table"; fi
  size=$(stat -c %s "$f")
  if ((bad)); then
    status=1
  else
    echo "ok $m.gau ($size bytes): PE32 DLL exporting ImportTable and Linkage,$versions," \
      "$(wc -l <<<"$imports") imports on the XP list, no TLS directory, no debug data"
  fi
done
exit $status
