// printf-exact numbers for the database lines.
#include "builder/record_text.h"

#include <charconv>
#include <cstring>

namespace {

// Digits of an unsigned value, written backwards from end; answers the first digit.
char* DigitsBackwards(uint64_t value, char* end) {
  do {
    *--end = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  return end;
}

// The general conversion: every finite and non-finite value, correctly rounded.
size_t FixedByCharconv(double value, int decimals, char* buf) {
  std::to_chars_result r =
      std::to_chars(buf, buf + kFixedTextCap, value, std::chars_format::fixed, decimals);
  return r.ec == std::errc() ? static_cast<size_t>(r.ptr - buf) : 0;
}

}  // namespace

size_t FormatFixed(double value, int decimals, char* buf) {
  if (decimals < 0) decimals = 0;
  if (decimals > 17) decimals = 17;
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const bool negative = (bits >> 63) != 0;
  const uint32_t exponent = static_cast<uint32_t>(bits >> 52) & 0x7FF;
  uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);

  // The value is mantissa / 2^shift. Only magnitudes from 2^-7 to below 2^52 with at most 60
  // binary places are converted here: then every step below stays within 64 bits.
  uint64_t whole = 0, fraction = 0;
  int shift = 0;
  if (exponent == 0 && mantissa == 0) {
    // zero (either sign): whole and fraction stay 0
  } else {
    if (exponent == 0 || exponent == 0x7FF) return FixedByCharconv(value, decimals, buf);
    mantissa |= uint64_t{1} << 52;
    shift = 1075 - static_cast<int>(exponent);
    if (shift < 1) return FixedByCharconv(value, decimals, buf);
    int zeros = __builtin_ctzll(mantissa);
    if (zeros > shift) zeros = shift;
    mantissa >>= zeros;
    shift -= zeros;
    if (shift > 60) return FixedByCharconv(value, decimals, buf);
    whole = mantissa >> shift;
    fraction = mantissa & ((uint64_t{1} << shift) - 1);
  }

  char digits[17];
  for (int i = 0; i < decimals; ++i) {
    fraction *= 10;  // below 2^shift * 10 <= 2^64
    digits[i] = static_cast<char>('0' + (fraction >> shift));
    fraction &= (uint64_t{1} << shift) - 1;
  }
  // Round the rest: above a half up, below down, exactly a half to the even last digit.
  if (shift > 0) {
    const uint64_t half = uint64_t{1} << (shift - 1);
    const int last = decimals > 0 ? digits[decimals - 1] - '0' : static_cast<int>(whole % 10);
    if (fraction > half || (fraction == half && (last & 1) != 0)) {
      int i = decimals - 1;
      while (i >= 0 && digits[i] == '9') digits[i--] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        ++whole;
      }
    }
  }

  char* p = buf;
  if (negative) *p++ = '-';
  char whole_text[24];
  char* end = whole_text + sizeof whole_text;
  char* first = DigitsBackwards(whole, end);
  std::memcpy(p, first, static_cast<size_t>(end - first));
  p += end - first;
  if (decimals > 0) {
    *p++ = '.';
    std::memcpy(p, digits, static_cast<size_t>(decimals));
    p += decimals;
  }
  return static_cast<size_t>(p - buf);
}

size_t FormatUnsigned(uint32_t value, int min_digits, char* buf) {
  char text[12];
  char* end = text + sizeof text;
  char* first = DigitsBackwards(value, end);
  size_t n = static_cast<size_t>(end - first);
  size_t pad = min_digits > 0 && static_cast<size_t>(min_digits) > n ? min_digits - n : 0;
  std::memset(buf, '0', pad);
  std::memcpy(buf + pad, first, n);
  return pad + n;
}

void AppendPiece(std::string* out, Fixed piece) {
  char buf[kFixedTextCap];
  out->append(buf, FormatFixed(piece.value, piece.decimals, buf));
}

void AppendPiece(std::string* out, Int piece) {
  char buf[12];
  char* end = buf + sizeof buf;
  // The magnitude as unsigned, so that INT_MIN has one too.
  uint32_t magnitude = piece.value < 0 ? 0u - static_cast<uint32_t>(piece.value)
                                       : static_cast<uint32_t>(piece.value);
  char* first = DigitsBackwards(magnitude, end);
  if (piece.value < 0) *--first = '-';
  out->append(first, static_cast<size_t>(end - first));
}

void AppendPiece(std::string* out, Unsigned piece) {
  char buf[40];
  int min_digits = piece.min_digits < 1 ? 1 : piece.min_digits > 32 ? 32 : piece.min_digits;
  out->append(buf, FormatUnsigned(piece.value, min_digits, buf));
}

void AppendHex8(std::string* out, uint32_t value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  char text[8];
  for (int i = 7; i >= 0; --i) {
    text[i] = kHex[value & 0xF];
    value >>= 4;
  }
  out->append(text, sizeof text);
}
