#!/usr/bin/env bash
# The trainer in a real window on a virtual X display: the navigator is powered up, its
# self-test approved and its database built by clicks through the window system (xdotool), and
# at each stage a screenshot of the window is compared with the screen text the navigator
# published at that moment (compare_screenshot.py); the wheel over a knob turns it. Then the
# help overlay (F1) outlines the click areas, an ident typed on the keyboard reaches the airport
# page, the flight plan given with --plan is imported into FPL 0 (Ctrl+F) and a Direct-To is
# typed and flown from the keyboard. Ends with
# Ctrl+Q: the trainer must shut the modules down and exit 0, leaving the database files in the
# demonstration world it wrote.
# Usage: trainer_window_test.sh TRAINER        (exit 77: Xvfb or xdotool missing)
set -euo pipefail
trainer=$(realpath "${1:?orvant-trainer}")
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xdotool python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool not installed"; exit 77; }
done
scale=2
work=$(mktemp -d)
xvfb_pid="" trainer_pid=""
cleanup() {
  [ -z "$trainer_pid" ] || kill "$trainer_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- trainer output"; cat "$work/out.log" "$work/err.log" 2>/dev/null; exit 1; }

# A free display: Xvfb picks it and writes its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(tr -d '\n' < "$work/display")

# No --sim: the trainer writes the demonstration world into the folder it starts in.
# The simulator's flight plan, in its own .PLN format: UUEE, the VOR BW, UUWW.
printf '%s\r\n' '[flightplan]' 'title=UUEE to UUWW' \
  "waypoint.0=, UUEE, , UUEE, A, N55* 58.36', E37* 24.88', +000630.00," \
  "waypoint.1=UU, BW, , BW, V, N56* 17.75', E37* 6.13', +000000.00," \
  "waypoint.2=, UUWW, , UUWW, A, N55* 35.49', E37* 15.69', +000000.00," > "$work/route.pln"
(cd "$work" && exec "$trainer" --scale "$scale" --shots "$work" --plan "$work/route.pln" \
  >"$work/out.log" 2>"$work/err.log") &
trainer_pid=$!
window=""
for _ in $(seq 600); do
  kill -0 "$trainer_pid" 2>/dev/null || fail "the trainer did not start"
  window=$(xdotool search --name '^Orvant trainer$' 2>/dev/null | head -n 1) || true
  [ -z "$window" ] || break
  sleep 0.1
done
[ -n "$window" ] || fail "no trainer window"

# A click at a point of the navigator's face, in its design pixels.
click() { xdotool mousemove --window "$window" $(($1 * scale)) $(($2 * scale)) click "$3"; }
shots=0
# shot: F12 in the window; waits for the screenshot and the screen text beside it.
shot() {
  shots=$((shots + 1))
  xdotool key --window "$window" F12
  for _ in $(seq 1200); do [ -s "$work/trainer-$shots.txt" ] && return 0; sleep 0.05; done
  fail "screenshot $shots not written"
}
# check N [--blank-dark]: the screenshot agrees with the published text.
check() {
  local n=$1; shift
  python3 "$here/compare_screenshot.py" "$work/trainer-$n.png" "$work/trainer-$n.txt" "$scale" "$@" ||
    { cat "$work/trainer-$n.txt"; fail "screenshot $n differs from the published screen"; }
}
state() { tail -n 1 "$work/trainer-$1.txt"; }
# wait_for PATTERN SECONDS: screenshots until the published text matches; then, as the
# navigator paints its screen at most every 200 ms after publishing it, one more screenshot half
# a second later, which must still match (the one the caller checks).
wait_for() {
  local deadline=$((SECONDS + $2))
  while ((SECONDS < deadline)); do
    shot
    if grep -qE "$1" "$work/trainer-$shots.txt"; then
      sleep 0.5
      shot
      grep -qE "$1" "$work/trainer-$shots.txt" && return 0
    fi
    sleep 0.5
  done
  cat "$work/trainer-$shots.txt"; fail "the screen never showed /$1/"
}

# Off: a dark screen.
shot; check 1 --blank-dark
state 1 | grep -q '^DeviceState 0' || fail "not off at start: $(state 1)"

# The power button (381, 20, 12 x 12): the warm-up screen.
click 387 26 1
wait_for 'SELF TEST IN PROGRESS' 60
check $shots --blank-dark

# The self-test page, then the right outer knob's forward half (407, 83, 27 x 51) three times
# with the right button: the approval field.
wait_for '^DeviceState 2' 60
check $shots
# The cursor starts on the barometric setting: the wheel up over the right knob steps its inner
# knob forward, one inch of mercury.
grep -q 'BARO:29.92"' "$work/trainer-$shots.txt" || fail "the self-test page shows no BARO:29.92"
xdotool mousemove --window "$window" $((420 * scale)) $((108 * scale)) click 4
wait_for 'BARO:30.92"' 60
check $shots
for _ in 1 2 3; do click 420 108 3; done
wait_for 'APPROVE\?' 60
sed -n 13p "$work/trainer-$shots.txt" | grep -q 'XXXXXXXX' || fail "approval field not selected"
check $shots

# ENT (304, 119, 23 x 12): the database check finds none and builds it from the scenery.
click 315 125 1
wait_for 'COMPLITED' 120
check $shots --blank-dark
click 315 125 1
wait_for '^DeviceState 4' 60
check $shots

# F1: the help over the window, each click area outlined in the colour of what it does (the
# power knob's box, 381, 20, 12 x 12, a button: yellow); Escape closes it.
xdotool key --window "$window" F1
shot
python3 - "$work/trainer-$shots.png" "$scale" "$here/../../scripts" <<'PY' || fail "the help shows no outlined areas"
import sys
sys.path.insert(0, sys.argv[3])
from guide_zones import read_png
w, h, bpp, rows = read_png(sys.argv[1])
s = int(sys.argv[2])
x, y = 381 * s + 4, 20 * s  # the top edge of the power knob's box
sys.exit(0 if tuple(rows[y][x * bpp:x * bpp + 3]) == (255, 210, 40) else 1)
PY
xdotool key --window "$window" Escape

# A typed ident: the right CRSR (376, 56, 20 x 10) puts the airport page's cursor on its
# ident; U U W W typed on the keyboard turn the knobs until the page shows UUWW.
click 386 61 1
xdotool type --window "$window" --delay 150 UUWW
wait_for '^\|.{12} UUWW' 60
check $shots
click 386 61 1

# The --plan flight plan: "{" turns the left outer ring back from NAV to FPL; Ctrl+F imports
# the simulator's plan into FPL 0.
xdotool type --window "$window" '{'
xdotool key --window "$window" ctrl+f
wait_for '^\|. +2:BW ' 60
grep -qE '^\|. +3:UUWW ' "$work/trainer-$shots.txt" || fail "FPL 0 is not the imported plan"
check $shots

# Direct-To by keyboard: Ctrl+D, UUWW typed into the proposal on the left, Enter shows Vnukovo
# on the right, Enter flies direct: NAV 1 comes up with the Direct-To arrow to UUWW.
xdotool key --window "$window" ctrl+d
xdotool type --window "$window" --delay 150 UUWW
wait_for '^\|  UUWW ' 60
xdotool key --window "$window" Return
wait_for 'VNUKOVO' 60
xdotool key --window "$window" Return
wait_for '>UUWW' 60
check $shots

# Ctrl+Q closes the window: the modules are shut down and the trainer exits 0.
# (the window may be gone before xdotool sends the key releases: its complaint is not the test's)
xdotool key --window "$window" ctrl+q 2>/dev/null || true
status=0
wait "$trainer_pid" || status=$?
trainer_pid=""
((status == 0)) || fail "the trainer exited with status $status"
grep -q '^simulator folder ' "$work/out.log" || fail "no simulator folder reported"
for f in QXD_NDB.DAT QXD_VOR.DAT QXD_APT.DAT QXD_WPT.DAT QXD_SUP.DAT; do
  [ -s "$work/orvant-trainer-world/QXD_ORVANT/$f" ] || fail "database file $f missing"
done
echo "ok: $shots screenshots agree with the published screen"
