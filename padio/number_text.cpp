#include "number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace padio {
namespace {

constexpr int kWideDigits = 31;  // exact enough to tell a half from anything near it

// The first `digits` significant digits of a >= 0 (finite), rounded half away from zero as the
// era's library rounds (not to even, as "%e" does), and the decimal exponent of the first.
void RoundedDigits(double a, int digits, char* out, int* exponent) {
  char wide[64];
  std::snprintf(wide, sizeof wide, "%.*e", kWideDigits - 1, a);
  char d[kWideDigits + 1] = {};
  int n = 0;
  const char* p = wide;
  for (; *p != 0 && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9' && n < kWideDigits) d[n++] = *p;
  int x = *p == 'e' ? std::atoi(p + 1) : 0;
  std::memcpy(out, d, static_cast<size_t>(digits));
  if (d[digits] >= '5') {
    int i = digits - 1;
    while (i >= 0 && out[i] == '9') out[i--] = '0';
    if (i >= 0) {
      ++out[i];
    } else {  // 9.99 -> 10.0
      out[0] = '1';
      ++x;
    }
  }
  out[digits] = 0;
  *exponent = x;
}

// Drops trailing zeros of s (the point before them stays).
void DropTrailingZeros(char* s) {
  size_t len = std::strlen(s);
  while (len > 0 && s[len - 1] == '0') s[--len] = 0;
}

}  // namespace

char* FormatGcvt(double v, int digits, char* out) {
  if (digits < 1) digits = 1;
  if (digits > kMaxNumberDigits) digits = kMaxNumberDigits;
  if (!std::isfinite(v)) {
    std::snprintf(out, kNumberTextRoom, "0.");
    return out;
  }
  char d[kMaxNumberDigits + 1];
  int magnitude = 0;
  RoundedDigits(std::fabs(v), digits, d, &magnitude);
  char* o = out;
  if (v < 0) *o++ = '-';
  if (magnitude < -1 || magnitude > digits - 1) {
    // d.ddd, trailing zeros dropped, then the exponent with its sign and three digits.
    char mantissa[kMaxNumberDigits + 3];
    mantissa[0] = d[0];
    mantissa[1] = '.';
    std::memcpy(mantissa + 2, d + 1, static_cast<size_t>(digits));  // with the terminator
    DropTrailingZeros(mantissa + 2);
    const int mag = magnitude < 0 ? -magnitude : magnitude;
    std::snprintf(o, kNumberTextRoom - 1, "%se%c%03d", mantissa, magnitude < 0 ? '-' : '+', mag);
    return out;
  }
  // Fixed: the integer digits (or 0), the point, the fraction without trailing zeros.
  const int whole = magnitude + 1;  // 0 .. digits
  if (whole == 0) {
    *o++ = '0';
  } else {
    std::memcpy(o, d, static_cast<size_t>(whole));
    o += whole;
  }
  *o++ = '.';
  std::memcpy(o, d + whole, static_cast<size_t>(digits - whole) + 1);  // with the terminator
  DropTrailingZeros(o);
  return out;
}

double ReadNumberText(const char* s) {
  if (s == nullptr) return 0;
  while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\r' || *s == '\f' || *s == '\v') ++s;
  // The longest prefix of the form [sign] digits [. digits] [e [sign] digits].
  char text[kNumberTextRoom * 4];
  size_t n = 0;
  const size_t room = sizeof text - 1;
  auto take = [&](char c) {
    if (n < room) text[n++] = c;
  };
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (*s == '+' || *s == '-') take(*s++);
  bool any = false;
  while (digit(*s)) take(*s++), any = true;
  if (*s == '.') {
    take(*s++);
    while (digit(*s)) take(*s++), any = true;
  }
  if (!any) return 0;
  if ((*s == 'e' || *s == 'E') &&
      (digit(s[1]) || ((s[1] == '+' || s[1] == '-') && digit(s[2])))) {
    take(*s++);
    if (*s == '+' || *s == '-') take(*s++);
    while (digit(*s)) take(*s++);
  }
  text[n] = 0;
  return std::strtod(text, nullptr);
}

}  // namespace padio
