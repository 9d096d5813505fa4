#!/usr/bin/env bash
# Installs the Debian packages the builds, tests and the demonstration need. Idempotent: a
# machine that has them all installs nothing.
#   scripts/install_deps.sh            everything (scripts/test.sh, scripts/package.sh)
#   scripts/install_deps.sh --native   only what the native build needs (scripts/demo.sh):
#                                      no Windows compilers, no wine, no fuzzing compiler
set -euo pipefail
native=(
  cmake ninja-build g++ python3 file            # native build
  libcairo2-dev fonts-dejavu-core                # posix drawing backend and its fixed-pitch font
  libmspack-dev gcab                             # posix cabinet reader; cabinet fixtures in tests
  zlib1g-dev libz-mingw-w64-dev                  # gzip-compressed navigation data (native and Windows)
  libsdl2-dev                                    # posix joystick backend (virtual joysticks in tests)
  libgtest-dev libgmock-dev libbenchmark-dev     # tests and benchmarks (found when configuring)
  libgeographiclib-dev                           # ellipsoidal reference for the navigation math tests
  libstb-dev                                     # PNG writer of the host and the trainer
)
rest=(
  mingw-w64 wine64                               # Windows i686/x86_64 modules; wine64 runs the x86_64 tests
  clang libclang-rt-14-dev                       # libFuzzer targets
  zip unzip                                      # the release package and its check
  nsis python3-markdown                          # the Windows installer; the guide's HTML pages
  xvfb xdotool                                   # the trainer's window test on a virtual display
)
only_native=0
[ "${1:-}" = --native ] && only_native=1
packages=("${native[@]}")
((only_native)) || packages+=("${rest[@]}")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
if ((${#missing[@]})); then
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
((only_native)) && exit 0
# 32-bit wine runs the i686 host, tests and the shipped modules themselves (WINEARCH=win32).
if ! dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q "install ok installed"; then
  dpkg --print-foreign-architectures | grep -qx i386 || $SUDO dpkg --add-architecture i386
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends wine32:i386
fi
