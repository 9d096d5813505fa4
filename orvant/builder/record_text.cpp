// printf-exact numbers for the database lines.
#include "builder/record_text.h"

#include "navdb/powers_of_ten.h"
#include <charconv>
#include <cmath>

namespace {


constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Exactly count digits of value (below 10^count), written backwards from end, two at a time.
// Values that fit 32 bits are divided in 32 bits (a 64-bit division is a library call on 32-bit
// targets).
inline void DigitsBackwards(uint64_t value, int count, char* end) {
  for (; value > 0xFFFFFFFFu && count > 0; --count) {
    *--end = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  uint32_t small = static_cast<uint32_t>(value);
  for (; count >= 2; count -= 2) {
    uint32_t pair = small % 100;
    small /= 100;
    end -= 2;
    std::memcpy(end, kDigitPairs + 2 * pair, 2);
  }
  if (count > 0) *--end = static_cast<char>('0' + small % 10);
}

// Two digits of pair (below 100) at p.
inline void WritePair(uint32_t pair, char* p) { std::memcpy(p, kDigitPairs + 2 * pair, 2); }

// The digits of value (below 1000) at p; answers their end.
inline char* WriteSmall(uint32_t value, char* p) {
  if (value < 10) {
    *p = static_cast<char>('0' + value);
    return p + 1;
  }
  if (value < 100) {
    WritePair(value, p);
    return p + 2;
  }
  *p = static_cast<char>('0' + value / 100);
  WritePair(value % 100, p + 1);
  return p + 3;
}

// The number of decimal digits of value (1 for 0).
inline int DigitCount32(uint32_t value) {
  if (value < 100) return value < 10 ? 1 : 2;
  if (value < 10000) return value < 1000 ? 3 : 4;
  if (value < 1000000) return value < 100000 ? 5 : 6;
  if (value < 100000000) return value < 10000000 ? 7 : 8;
  return value < 1000000000 ? 9 : 10;
}

int DigitCount(uint64_t value) {
  int n = 1;
  while (n < 20 && value >= kPowersOfTenU64[n]) ++n;
  return n;
}

// The general conversion: every finite and non-finite value, correctly rounded.
size_t FixedByCharconv(double value, int decimals, char* buf) {
  std::to_chars_result r =
      std::to_chars(buf, buf + kFixedTextCap, value, std::chars_format::fixed, decimals);
  return r.ec == std::errc() ? static_cast<size_t>(r.ptr - buf) : 0;
}

}  // namespace

// The conversion itself (decimals 0..17), inlined into each entry point below so that the
// common precisions get their own code with the constants folded in.
__attribute__((always_inline)) static inline size_t FixedText(double value, int decimals, char* buf) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const bool negative = (bits >> 63) != 0;
  const uint32_t exponent = static_cast<uint32_t>(bits >> 52) & 0x7FF;
  uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);

  // The value is mantissa / 2^shift. Only magnitudes below 2^52 with at most 60 binary places
  // are converted here (then every step below stays within 64 bits); the rest by to_chars.
  uint64_t whole = 0, fraction = 0;
  int shift = 0;  // mantissa is 0 for a zero
  if (exponent != 0 || mantissa != 0) {  // not a zero of either sign
    if (exponent == 0 || exponent == 0x7FF) return FixedByCharconv(value, decimals, buf);
    mantissa |= uint64_t{1} << 52;
    shift = 1075 - static_cast<int>(exponent);
    if (shift < 1) return FixedByCharconv(value, decimals, buf);
    if (shift > 44) {  // drop trailing zero bits: fewer places may fit the steps below
      int zeros = __builtin_ctzll(mantissa);
      if (zeros > shift) zeros = shift;
      mantissa >>= zeros;
      shift -= zeros;
      if (shift > 60) return FixedByCharconv(value, decimals, buf);
    }
    whole = mantissa >> shift;
  }
  const uint64_t mask = (uint64_t{1} << shift) - 1;
  fraction = mantissa & mask;

  // The decimals as one number below 10^decimals, and what is left below the last of them.
  uint64_t scaled = 0, rest = 0;
  if (kPowersOfTenU64[decimals] <= (~uint64_t{0} >> shift)) {
    const uint64_t product = fraction * kPowersOfTenU64[decimals];  // below 2^64
    scaled = product >> shift;
    rest = product & mask;
  } else {  // one decimal at a time: fraction * 10 stays below 2^64
    for (int i = 0; i < decimals; ++i) {
      fraction *= 10;
      scaled = scaled * 10 + (fraction >> shift);
      fraction &= mask;
    }
    rest = fraction;
  }
  // Round: above a half up, below down, exactly a half to the even last digit.
  if (shift > 0) {
    const uint64_t half = uint64_t{1} << (shift - 1);
    const uint64_t last = decimals > 0 ? scaled : whole;
    if (rest > half || (rest == half && (last & 1) != 0)) {
      if (decimals == 0 || ++scaled == kPowersOfTenU64[decimals]) {
        scaled = 0;
        ++whole;
      }
    }
  }

  char* p = buf;
  if (negative) *p++ = '-';
  if (whole < 1000) {  // every position, heading and variation, most altitudes and lengths
    p = WriteSmall(static_cast<uint32_t>(whole), p);
  } else {
    const int whole_digits = whole <= 0xFFFFFFFFu ? DigitCount32(static_cast<uint32_t>(whole))
                                                  : DigitCount(whole);
    p += whole_digits;
    DigitsBackwards(whole, whole_digits, p);
  }
  if (decimals > 0) {
    *p++ = '.';
    if (decimals == 6) {  // "%f": three pairs
      const uint32_t six = static_cast<uint32_t>(scaled);
      const uint32_t low = six % 10000;
      WritePair(six / 10000, p);
      WritePair(low / 100, p + 2);
      WritePair(low % 100, p + 4);
      p += 6;
    } else if (decimals == 2) {  // "%.2f"
      WritePair(static_cast<uint32_t>(scaled), p);
      p += 2;
    } else {
      p += decimals;
      DigitsBackwards(scaled, decimals, p);
    }
  }
  return static_cast<size_t>(p - buf);
}

size_t FormatFixed(double value, int decimals, char* buf) {
  if (decimals < 0) decimals = 0;
  if (decimals > 17) decimals = 17;
  return FixedText(value, decimals, buf);
}

size_t FormatFixed6(double value, char* buf) { return FixedText(value, 6, buf); }

size_t FormatFixed2(double value, char* buf) { return FixedText(value, 2, buf); }

size_t FormatExactFixed6(int64_t numerator, int shift, char* buf) {
  const uint64_t magnitude =
      numerator < 0 ? 0 - static_cast<uint64_t>(numerator) : static_cast<uint64_t>(numerator);
  // Millionths of the value, and what is left below the last of them: one multiplication while
  // it stays below 2^64; the rest through the double.
  if (shift < 0 || shift > 63 || magnitude >= (uint64_t{1} << 44)) {
    return FormatFixed6(std::ldexp(static_cast<double>(numerator), -shift), buf);
  }
  const uint64_t product = magnitude * 1000000u;
  const uint64_t mask = (uint64_t{1} << shift) - 1;
  uint64_t millionths = product >> shift;
  const uint64_t rest = product & mask;
  // Round: above a half up, below down, exactly a half to the even last digit.
  if (shift > 0) {
    const uint64_t half = uint64_t{1} << (shift - 1);
    if (rest > half || (rest == half && (millionths & 1) != 0)) ++millionths;
  }
  char* p = buf;
  if (numerator < 0) *p++ = '-';
  uint64_t whole;
  uint32_t six;
  if (millionths <= 0xFFFFFFFFu) {  // positions: 32-bit steps (a library call on 32-bit targets)
    const uint32_t m = static_cast<uint32_t>(millionths);
    whole = m / 1000000u;
    six = m % 1000000u;
  } else {
    whole = millionths / 1000000u;
    six = static_cast<uint32_t>(millionths % 1000000u);
  }
  if (whole < 1000) {
    p = WriteSmall(static_cast<uint32_t>(whole), p);
  } else {
    const int whole_digits = DigitCount(whole);
    p += whole_digits;
    DigitsBackwards(whole, whole_digits, p);
  }
  *p++ = '.';
  const uint32_t low = six % 10000;
  WritePair(six / 10000, p);
  WritePair(low / 100, p + 2);
  WritePair(low % 100, p + 4);
  return static_cast<size_t>(p + 6 - buf);
}

size_t FormatUnsigned(uint32_t value, int min_digits, char* buf) {
  int n = DigitCount32(value);
  if (n < min_digits) n = min_digits;
  DigitsBackwards(value, n, buf + n);  // leading zeros up to min_digits
  return static_cast<size_t>(n);
}

char* WritePiece(char* p, Int piece) {
  // The magnitude as unsigned, so that INT_MIN has one too.
  uint32_t magnitude = piece.value < 0 ? 0u - static_cast<uint32_t>(piece.value)
                                       : static_cast<uint32_t>(piece.value);
  if (piece.value < 0) *p++ = '-';
  if (magnitude < 1000) return WriteSmall(magnitude, p);
  return p + FormatUnsigned(magnitude, 1, p);
}

void FormatHex8(uint32_t value, char* buf) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (int i = 7; i >= 0; --i) {
    buf[i] = kHex[value & 0xF];
    value >>= 4;
  }
}
