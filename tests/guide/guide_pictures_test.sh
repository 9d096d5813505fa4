#!/usr/bin/env bash
# The pilot's guide shows what the build draws: every picture in docs/guide/pictures is made
# afresh from the modules of BUILD (scripts/guide_pictures.sh) and must equal the committed
# one byte for byte, with none missing and none extra. After a change that alters what the
# navigator draws, regenerate them all with scripts/guide_pictures.sh and look at the diff.
# Usage: guide_pictures_test.sh BUILD_FOLDER
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:?build folder}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$root/scripts/guide_pictures.sh" "$build" "$work/pictures" >/dev/null
status=0
committed=$(cd "$root/docs/guide/pictures" && ls)
made=$(cd "$work/pictures" && ls)
if [ "$committed" != "$made" ]; then
  echo "FAIL: pictures differ in name: $(diff <(echo "$committed") <(echo "$made") | grep '^[<>]' | tr '\n' ' ')"
  status=1
fi
for f in $made; do
  if [ -f "$root/docs/guide/pictures/$f" ] && ! cmp -s "$work/pictures/$f" "$root/docs/guide/pictures/$f"; then
    echo "FAIL: $f no longer matches what the build draws"
    status=1
  fi
done
((status == 0)) && echo "ok: $(wc -w <<<"$made") guide pictures match the build" ||
  echo "regenerate with: scripts/guide_pictures.sh"
exit $status
