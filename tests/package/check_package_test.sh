#!/usr/bin/env bash
# The release package's check must catch a broken package: from a good zip it makes damaged
# copies (an entry missing, an extra entry, a module that is not a PE32 DLL, a 64-bit module,
# panel.cfg lines without the navigator or with the bridge, another licence, LF-only or
# non-ASCII text files, no guide) and requires
# scripts/check_package.sh to pass the good zip and fail every damaged one.
# Usage: check_package_test.sh GOOD_ZIP [X86_64_GAU]   (the second: a 64-bit build's module)
set -euo pipefail
good=$(realpath "${1:?a good release zip}")
wrong_arch=${2:-}
here=$(cd "$(dirname "$0")/../.." && pwd)
check="$here/scripts/check_package.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

bash "$check" "$good" >/dev/null || { echo "FAIL: the good package is refused"; status=1; }

# damaged NAME COMMANDS: a copy of the good package changed by COMMANDS (run in its unpacked
# folder) must be refused.
damaged() {
  local name=$1; shift
  rm -rf "$work/tree" && mkdir "$work/tree" && unzip -q "$good" -d "$work/tree"
  (cd "$work/tree" && eval "$*")
  rm -f "$work/$name.zip"
  (cd "$work/tree" && zip -q -r -D "$work/$name.zip" .)
  if bash "$check" "$work/$name.zip" >"$work/$name.log" 2>&1; then
    echo "FAIL: $name: the damaged package passed"; status=1
  else
    echo "ok $name: $(grep -m1 FAIL "$work/$name.log")"
  fi
}
damaged no-licence 'rm LICENSE'
damaged extra-entry 'echo x > README.txt'
damaged module-missing 'rm Gauges/padio.gau'
damaged not-a-dll 'cp LICENSE Gauges/navbridge.gau'
damaged panel-without-navigator "sed -i '/orvant!Orvant/d' panel.cfg"
damaged panel-with-bridge "printf 'gauge01=navbridge!GPS_In_Out, 0,0,20,20\\r\\n' >> panel.cfg"
damaged lf-line-ends "sed -i 's/\\r\$//' INSTALL.txt"
damaged one-lf-line "printf 'x\\n' >> panel.cfg"
damaged utf8-dash "printf 'a \\342\\200\\224 b\\r\\n' >> INSTALL.txt"
damaged no-guide 'rm -r guide'
damaged guide-lf-page "sed -i 's/\\r\$//' guide/index.html"
damaged other-licence "sed -i 's/the Orvant authors/someone else/' LICENSE"
damaged guide-without-menu "sed -i 's/ORVANT AP Toggle/AP/' INSTALL.txt"
if [ -n "$wrong_arch" ] && [ -f "$wrong_arch" ]; then
  damaged x86-64-module "cp '$wrong_arch' Gauges/orvant.gau"
fi
exit $status
