#include "display/text_helpers.h"

#include <cmath>

namespace {
constexpr int kScratchChars = 255;
char g_scratch[kScratchChars + 1];

// Angles beyond this are not coordinates; keeping them finite and small keeps the integer
// conversions defined.
constexpr double kAngleLimit = 1.0e6;

double SaneAngle(double x) {
  if (!std::isfinite(x)) return 0.0;
  if (x > kAngleLimit) return kAngleLimit;
  if (x < -kAngleLimit) return -kAngleLimit;
  return x;
}
}  // namespace

int NextIdentChar(int c) {
  if (c == 'Z') return '0';
  if (c == '9') return 'A';
  if (c == ' ' || c == '-') return 'A';
  return c + 1;
}

int PrevIdentChar(int c) {
  if (c == 'A') return '9';
  if (c == '0') return 'Z';
  if (c == ' ' || c == '-') return '9';
  return c - 1;
}

int IdentCharClass(int c) {
  if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) return 0;
  if (c == ' ') return 32;
  return -1;
}

void CutAtBlank(char* s) {
  if (s == nullptr) return;
  for (; *s != '\0'; ++s) {
    if (*s == ' ' || *s == '-') {
      *s = '\0';
      return;
    }
  }
}

char* CopyChars(const char* src, char* dst, int n) {
  if (dst == nullptr) {
    dst = g_scratch;
    if (n > kScratchChars) n = kScratchChars;
  }
  int i = 0;
  if (src != nullptr)
    for (; i < n && src[i] != '\0'; ++i) dst[i] = src[i];
  dst[i] = '\0';
  return dst;
}

DegreesMinutes SplitDegrees(double x) {
  x = SaneAngle(x);
  DegreesMinutes r;
  r.degrees = static_cast<int>(x);  // toward zero
  double a = std::fabs(x);
  int m = static_cast<int>((a - std::floor(a)) * 6000.0);
  r.minutes = m / 100;
  r.hundredths = m % 100;
  return r;
}

double JoinDegrees(int deg, int min, int hundredths) {
  double r = deg + (min + hundredths * 0.01) / 60.0;
  // Splitting r again truncates; when the product falls just short (x.9999...), the hundredths
  // come back one too small, and at a whole minute the minutes too (55'56.00 -> 55'55.99).
  // Comparing minutes and hundredths together catches both.
  int again = static_cast<int>((r - std::floor(r)) * 6000.0);
  if (again < min * 100 + hundredths) r += 1.0 / 6000.0;
  return r;
}

int IndexOf(const int32_t* array, int32_t key, int n) {
  if (array == nullptr) return -1;
  for (int i = 0; i < n; ++i)
    if (array[i] == key) return i;
  return -1;
}
