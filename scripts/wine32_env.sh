#!/bin/sh
# Runs a 32-bit Windows program under 32-bit wine (WINEARCH=win32, /usr/lib/wine/wine) with a
# wine prefix of its own inside the build folder; otherwise as scripts/wine_env.sh.
#   scripts/wine32_env.sh program.exe [arguments...]
ORV_WINE_ARCH=win32 exec "$(dirname "$0")/wine_env.sh" "$@"
