#!/usr/bin/env bash
# Finds out whether this machine executes 32-bit (i386) programs: assembles and links a tiny
# static i386 program that only exits with status 0, on the spot with binutils, and runs it.
# Some machines run x86_64 programs but refuse every 32-bit one ("Exec format error"), 32-bit
# wine included; on those the i686 modules are built and checked but cannot be run.
# Prints one line, "yes" or "no: <reason>", and exits 0 (yes) or 1 (no).
# ORV_ASSUME_NO_I386=1 answers "no" without asking the machine (for the gate's own test).
set -uo pipefail
if [ "${ORV_ASSUME_NO_I386:-}" = 1 ]; then
  echo "no: assumed (ORV_ASSUME_NO_I386=1)"
  exit 1
fi
for tool in as ld; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "no: binutils' $tool is not installed, the test program cannot be made"
    exit 1
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# exit(0) through the i386 system call gate.
printf '.globl _start\n_start:\n  movl $1, %%eax\n  xorl %%ebx, %%ebx\n  int $0x80\n' > "$work/exit0.s"
if ! as --32 -o "$work/exit0.o" "$work/exit0.s" 2>"$work/err" ||
   ! ld -m elf_i386 -o "$work/exit0" "$work/exit0.o" 2>>"$work/err"; then
  echo "no: binutils cannot make an i386 program ($(head -n 1 "$work/err"))"
  exit 1
fi
if out=$("$work/exit0" 2>&1); then
  echo "yes"
  exit 0
fi
reason=$(printf '%s' "$out" | sed -n '1{s/.*exit0: //;p}')
echo "no: a static i386 program fails to run (${reason:-exit status not 0})"
exit 1
