#include "number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace padio {
namespace {

// Drops the fraction's trailing zeros (the point itself stays), keeping any exponent part.
void DropTrailingZeros(char* s) {
  char* point = std::strchr(s, '.');
  if (point == nullptr) return;
  char* exp = std::strchr(point, 'e');
  char* end = exp ? exp : point + std::strlen(point);
  char* last = end;
  while (last > point + 1 && last[-1] == '0') --last;
  std::memmove(last, end, std::strlen(end) + 1);
}

}  // namespace

char* FormatGcvt(double v, int digits, char* out) {
  if (digits < 1) digits = 1;
  if (digits > kMaxNumberDigits) digits = kMaxNumberDigits;
  if (!std::isfinite(v)) {
    std::snprintf(out, kNumberTextRoom, "0.");
    return out;
  }
  // The rounded significant digits and their decimal exponent.
  char sci[kNumberTextRoom];
  std::snprintf(sci, sizeof sci, "%.*e", digits - 1, v);
  const char* e = std::strchr(sci, 'e');
  const int magnitude = e ? std::atoi(e + 1) : 0;
  if (magnitude < -1 || magnitude > digits - 1) {
    // d.ddd, then the exponent with its sign and three digits.
    char mantissa[kNumberTextRoom];
    const size_t len = e ? static_cast<size_t>(e - sci) : std::strlen(sci);
    std::memcpy(mantissa, sci, len);
    mantissa[len] = 0;
    if (std::strchr(mantissa, '.') == nullptr) std::strcat(mantissa, ".");
    DropTrailingZeros(mantissa);
    const int mag = magnitude < 0 ? -magnitude : magnitude;
    std::snprintf(out, kNumberTextRoom, "%se%c%03d", mantissa, magnitude < 0 ? '-' : '+', mag);
    return out;
  }
  const int decimals = digits - 1 - magnitude;
  std::snprintf(out, kNumberTextRoom, "%.*f", decimals, v);
  if (std::strchr(out, '.') == nullptr) std::strcat(out, ".");
  DropTrailingZeros(out);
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
