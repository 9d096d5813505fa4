#!/usr/bin/env bash
# Installs every Debian package the builds, tests and the demonstration need. Idempotent: a
# machine that has them all installs nothing.
set -euo pipefail
packages=(
  cmake ninja-build g++ python3 file            # native build
  mingw-w64 wine64                               # Windows i686/x86_64 modules; wine64 runs the x86_64 tests
  libcairo2-dev fonts-dejavu-core                # posix drawing backend and its fixed-pitch font
  libmspack-dev gcab                             # posix cabinet reader; cabinet fixtures in tests
  zlib1g-dev libz-mingw-w64-dev                  # gzip-compressed navigation data (native and Windows)
  libsdl2-dev                                    # posix joystick backend (virtual joysticks in tests)
  libgtest-dev libgmock-dev libbenchmark-dev     # tests and benchmarks
  clang libclang-rt-14-dev                       # libFuzzer targets
  libgeographiclib-dev                           # ellipsoidal reference for the navigation math tests
  libstb-dev                                     # PNG writer of the host and the trainer
  zip unzip                                      # the release package and its check
  xvfb xdotool                                   # the trainer's window test on a virtual display
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# 32-bit wine runs the i686 host, tests and the shipped modules themselves (WINEARCH=win32).
if ! dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q "install ok installed"; then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  dpkg --print-foreign-architectures | grep -qx i386 || $SUDO dpkg --add-architecture i386
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends wine32:i386
fi
