#!/usr/bin/env bash
# The 32-bit gate of scripts/test.sh, with "this machine cannot execute 32-bit programs"
# assumed (ORV_ASSUME_NO_I386=1), on a copy of the working tree:
#   - the detection answers "no" and the i686 stage says which runs it skipped;
#   - a compile fault injected into a shipped module still fails the i686 stage.
# The i686 build is limited to the bridge module (ORV_I686_TARGET) to keep the test short; the
# full i686 build is scripts/test.sh's own.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

answer=$(ORV_ASSUME_NO_I386=1 bash "$here/scripts/can_exec_i386.sh") && fail "assumed 'no' answered yes"
[[ $answer == no:* ]] || fail "detection printed '$answer'"

# A copy of the tracked and new files (no build folders).
(cd "$here" && git ls-files -co --exclude-standard -z | xargs -0 cp --parents -t "$work" 2>/dev/null) ||
  (cd "$here" && git ls-files -z | xargs -0 cp --parents -t "$work")

stage() {  # log file
  (cd "$work" && ORV_ASSUME_NO_I386=1 ORV_I686_TARGET=navbridge bash scripts/test.sh --stage i686) \
    >"$1" 2>&1
}

if stage "$work/clean.log"; then
  grep -q '^32-bit programs on this machine: no: assumed' "$work/clean.log" ||
    fail "the answer is not printed first"
  [ "$(grep -c '^SKIPPED: .*32-bit wine' "$work/clean.log")" -ge 2 ] ||
    fail "the skipped runs are not named (at the stage and in the summary)"
  [ -f "$(find "$work/build/win32" -name navbridge.gau | head -n 1)" ] ||
    fail "the i686 module was not built"
else
  fail "the clean i686 stage failed"; tail -n 20 "$work/clean.log"
fi

printf '\n#error injected compile fault\n' >> "$work/navbridge/bridge_link.cpp"
if stage "$work/broken.log"; then
  fail "a compile fault in the i686 tree passed"
else
  grep -q 'injected compile fault' "$work/broken.log" || fail "the stage failed for another reason"
fi

((status)) || echo "ok: the i686 stage builds and names its skipped runs without 32-bit programs, and fails on a compile fault"
exit $status
