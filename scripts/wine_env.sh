#!/bin/sh
# Runs a Windows program under wine64 (or 32-bit wine, see below) with a wine prefix of its own inside the build folder, so
# that test runs neither touch nor depend on the user's ~/.wine.
#   scripts/wine_env.sh program.exe [arguments...]
# The prefix is $WINEPREFIX when set, else <build folder>/wineprefix, the build folder being the
# nearest folder holding CMakeCache.txt above the current folder (ctest runs tests inside the
# build tree) or above the program. The first run creates the prefix (wineboot, slow); later runs
# reuse it. Parallel first runs wait for each other.
set -e
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"

find_build_dir() {
  dir=$1
  while [ -n "$dir" ] && [ "$dir" != "/" ]; do
    if [ -f "$dir/CMakeCache.txt" ]; then echo "$dir"; return 0; fi
    dir=$(dirname "$dir")
  done
  return 1
}

# Debian installs wine64 outside PATH unless the "wine" wrapper package is present.
# ORV_WINE_ARCH=win32 (scripts/wine32_env.sh) runs 32-bit programs in a 32-bit prefix instead.
if [ "${ORV_WINE_ARCH:-}" = win32 ]; then
  export WINEARCH=win32
  WINE=/usr/lib/wine/wine
else
  WINE=$(command -v wine64 || true)
  [ -n "$WINE" ] || WINE=/usr/lib/wine/wine64
fi
WINESERVER=$(command -v wineserver || true)
[ -n "$WINESERVER" ] || WINESERVER=/usr/lib/wine/wineserver

if [ -z "$WINEPREFIX" ]; then
  build=$(find_build_dir "$(pwd)") || build=$(find_build_dir "$(cd "$(dirname "$1")" && pwd)") || {
    echo "wine_env.sh: no build folder found; set WINEPREFIX" >&2
    exit 2
  }
  export WINEPREFIX="$build/wineprefix"
fi

if [ ! -f "$WINEPREFIX/.orv_ready" ]; then
  mkdir -p "$WINEPREFIX"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/.orv_ready" ]; then
      "$WINE" wineboot -i >/dev/null 2>&1 || true
      "$WINESERVER" -w 2>/dev/null || true
      touch "$WINEPREFIX/.orv_ready"
    fi
  ) 9>"$WINEPREFIX.lock"
fi

exec "$WINE" "$@"
