/*
 * Reads and sets the precision field of the x87 control word. On GCC-style x86 builds it uses
 * fnstcw and fldcw; elsewhere it only remembers a value, which starts at 53 bits and affects
 * nothing. SetFpuPrecision rewrites bits 8-9 and keeps the rest of the word. ScopedFpuPrecision
 * saves the whole word when constructed and writes it back when destroyed, undoing any change made
 * inside the scope.
 */
#include "platform/fpu_precision.h"

namespace plat {
namespace {

// Bits 8-9 of the x87 control word choose the significand precision.
constexpr unsigned short kPrecisionMask = 0x0300;
constexpr unsigned short kControl24 = 0x0000;
constexpr unsigned short kControl53 = 0x0200;
constexpr unsigned short kControl64 = 0x0300;

#if (defined(__i386__) || defined(__x86_64__)) && defined(__GNUC__)
unsigned short ReadControl() {
  unsigned short control = 0;
  __asm__ __volatile__("fnstcw %0" : "=m"(control));
  return control;
}
void WriteControl(unsigned short control) { __asm__ __volatile__("fldcw %0" : : "m"(control)); }
#else
unsigned short g_control = kControl53;  // no x87 unit: remembered, not applied
unsigned short ReadControl() { return g_control; }
void WriteControl(unsigned short control) { g_control = control; }
#endif

unsigned short ControlBits(FpuPrecision precision) {
  switch (precision) {
    case FpuPrecision::kPrecision24: return kControl24;
    case FpuPrecision::kPrecision64: return kControl64;
    // 53 bits, like any value not named above, falls through to kControl53.
    case FpuPrecision::kPrecision53: break;
  }
  return kControl53;
}

}  // namespace

FpuPrecision CurrentFpuPrecision() {
  switch (ReadControl() & kPrecisionMask) {
    case kControl24: return FpuPrecision::kPrecision24;
    case kControl64: return FpuPrecision::kPrecision64;
    default: return FpuPrecision::kPrecision53;  // 53 bits, or the reserved pattern
  }
}

void SetFpuPrecision(FpuPrecision precision) {
  unsigned short control = ReadControl();
  WriteControl(static_cast<unsigned short>((control & ~kPrecisionMask) | ControlBits(precision)));
}

// The whole word is saved before the change, so the destructor also restores bits outside the
// precision field.
ScopedFpuPrecision::ScopedFpuPrecision(FpuPrecision wanted) : saved_control_(ReadControl()) {
  SetFpuPrecision(wanted);
}

ScopedFpuPrecision::~ScopedFpuPrecision() { WriteControl(saved_control_); }

}  // namespace plat
