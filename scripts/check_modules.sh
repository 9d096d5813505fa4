#!/usr/bin/env bash
# Checks the shipped 32-bit modules: PE32 DLLs whose export tables list the undecorated data
# symbols ImportTable and Linkage, importing nothing but system DLLs.
set -euo pipefail
dir=${1:?build folder of the i686 build}
system_dlls='^(kernel32|user32|gdi32|advapi32|setupapi|dinput8|ole32|oleaut32|msvcrt|shell32|winmm)\.dll$'
status=0
for m in orvant navbridge padio; do
  f=$(find "$dir" -name "$m.gau" | head -n 1)
  if [ -z "$f" ]; then echo "FAIL $m.gau: not built"; status=1; continue; fi
  if ! file "$f" | grep -q 'PE32 executable (DLL).*Intel 80386'; then
    echo "FAIL $m.gau: not a PE32 i386 DLL ($(file -b "$f"))"; status=1; continue
  fi
  dump=$(i686-w64-mingw32-objdump -p "$f")
  exports=$(sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$dump")
  for sym in ImportTable Linkage; do
    if ! grep -qE "\] $sym\$" <<<"$exports"; then echo "FAIL $m.gau: $sym not exported"; status=1; fi
  done
  while read -r dll; do
    if ! grep -qiE "$system_dlls" <<<"$dll"; then echo "FAIL $m.gau imports $dll"; status=1; fi
  done < <(grep -E '^\s*DLL Name:' <<<"$dump" | awk '{print $3}')
  [ $status -eq 0 ] && echo "ok $m.gau: PE32 DLL exporting ImportTable and Linkage, system imports only"
done
exit $status
