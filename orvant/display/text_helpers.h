// Small text helpers for ident entry and coordinates (pure functions, any thread unless said).
#pragma once

#include <cstdint>

// The ident-entry cycle A..Z, 0..9, A: 'Z' -> '0', '9' -> 'A', space and '-' -> 'A', any other
// code c -> c + 1.
int NextIdentChar(int c);
// The reverse: 'A' -> '9', '0' -> 'Z', space and '-' -> '9', any other code c -> c - 1.
int PrevIdentChar(int c);
// 0 for '0'-'9' and 'A'-'Z', 32 for a space, -1 for anything else.
int IdentCharClass(int c);

// Ends s at its first space or '-' (in place). nullptr does nothing.
void CutAtBlank(char* s);

// Copies n characters of src (fewer when src ends first; none when n <= 0) into dst and
// terminates it. With dst == nullptr a module-level scratch string (at most 255 characters,
// worker thread only) is written instead. Returns the string written.
char* CopyChars(const char* src, char* dst, int n);

// Degrees, minutes and hundredths of a minute of an angle in degrees: degrees truncated toward
// zero (signed); minutes and hundredths from the fraction of |x| (both non-negative).
struct DegreesMinutes {
  int degrees;
  int minutes;
  int hundredths;
};
DegreesMinutes SplitDegrees(double x);
// The angle deg + (min + hundredths / 100) / 60, nudged by 1/6000 degree when needed so that
// SplitDegrees of the result gives back the same minutes and hundredths (for deg >= 0).
double JoinDegrees(int deg, int min, int hundredths);

// The first index i < n with array[i] == key, else -1.
int IndexOf(const int32_t* array, int32_t key, int n);
