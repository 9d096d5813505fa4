#!/bin/sh
# Runs a 32-bit Windows program under 32-bit wine (WINEARCH=win32, /usr/lib/wine/wine) with a
# wine prefix of its own inside the build folder; otherwise as scripts/wine_env.sh.
#   scripts/wine32_env.sh program.exe [arguments...]
# On a machine that cannot execute 32-bit programs (scripts/can_exec_i386.sh; ORV_I386=no when
# the caller has asked already) it says so and exits 77, the tests' "skipped" status.
here=$(dirname "$0")
case "${ORV_I386:-}" in
  yes) ;;
  no*) echo "wine32_env.sh: skipped, this machine cannot execute 32-bit programs" >&2; exit 77 ;;
  *) if ! answer=$("$here/can_exec_i386.sh"); then
       echo "wine32_env.sh: skipped, this machine cannot execute 32-bit programs ($answer)" >&2
       exit 77
     fi ;;
esac
ORV_WINE_ARCH=win32 exec "$here/wine_env.sh" "$@"
