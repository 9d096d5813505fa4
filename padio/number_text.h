// Numbers in the configuration file, written as the era's Windows C library's _gcvt writes
// them: `digits` significant digits (exact halves rounded away from zero, as that library
// does), fixed form when the decimal exponent lies in -1 .. digits-1 (Fortran G rule),
// exponent form ("d.ddde+XXX", three exponent digits) otherwise; trailing zeros of the fraction dropped, and a whole number keeps its decimal
// point ("125.", "-1.", "0.5", "1.e+005"). Non-finite values are written as "0.".
#pragma once

#include <cstddef>

namespace padio {

constexpr int kMaxNumberDigits = 17;
constexpr size_t kNumberTextRoom = 32;  // enough for any double at kMaxNumberDigits

// Writes the text of v into out (room kNumberTextRoom) and returns out. digits is held to
// 1..kMaxNumberDigits.
char* FormatGcvt(double v, int digits, char* out);

// Reads a number as the era's atof does, the same on every platform: blanks, a sign, digits
// with an optional point and an optional exponent; whatever follows is ignored, and a text that
// does not start so reads 0 ("nan", "inf" and hexadecimal included). An exponent too large
// gives an infinity.
double ReadNumberText(const char* s);

}  // namespace padio
