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

// The six digits of value (below 10^6) at p, leading zeros included: value / 10^4 as a 32.32
// fixed-point number (times 2^32 / 10^4 rounded up, exact for every value below 10^6), whose
// whole part is the first pair and whose fraction times 100 gives each next pair.
inline void WriteSixDigits(uint32_t value, char* p) {
  uint64_t y = uint64_t{value} * 429497u;
  WritePair(static_cast<uint32_t>(y >> 32), p);
  y = (y & 0xFFFFFFFFu) * 100u;
  WritePair(static_cast<uint32_t>(y >> 32), p + 2);
  y = (y & 0xFFFFFFFFu) * 100u;
  WritePair(static_cast<uint32_t>(y >> 32), p + 4);
}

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
      WriteSixDigits(static_cast<uint32_t>(scaled), p);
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

// The whole part and the binary fraction are split first, so that only the fraction is
// multiplied and no step divides by anything but a constant.
char* WriteExactFixed6(bool negative, uint64_t magnitude, int shift, char* p) {
  const uint64_t mask = (uint64_t{1} << shift) - 1;  // shift 0: no fraction
  uint64_t whole = magnitude >> shift;
  const uint64_t product = (magnitude & mask) * 1000000u;  // below 2^44 * 2^20
  uint32_t six = static_cast<uint32_t>(product >> shift);
  // Round: above a half up, below down, exactly a half to the even last digit.
  if (shift > 0) {
    const uint64_t rest = product & mask;
    const uint64_t half = uint64_t{1} << (shift - 1);
    if (rest > half || (rest == half && (six & 1) != 0)) {
      if (++six == 1000000u) {
        six = 0;
        ++whole;
      }
    }
  }
  if (negative) *p++ = '-';
  if (whole < 1000) {
    p = WriteSmall(static_cast<uint32_t>(whole), p);
  } else {
    const int whole_digits = DigitCount(whole);
    p += whole_digits;
    DigitsBackwards(whole, whole_digits, p);
  }
  *p = '.';
  WriteSixDigits(six, p + 1);
  return p + 7;
}

size_t FormatExactFixed6(int64_t numerator, int shift, char* buf) {
  const uint64_t magnitude =
      numerator < 0 ? 0 - static_cast<uint64_t>(numerator) : static_cast<uint64_t>(numerator);
  // Larger magnitudes and shifts out of range through the double.
  if (shift < 0 || shift > 63 || magnitude >= (uint64_t{1} << 44)) {
    return FormatFixed6(std::ldexp(static_cast<double>(numerator), -shift), buf);
  }
  return static_cast<size_t>(WriteExactFixed6(numerator < 0, magnitude, shift, buf) - buf);
}

size_t FormatFloatFixed6(float value, char* buf) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const uint32_t exponent = (bits >> 23) & 0xFF;
  // A normal float is (2^23 + its 23 stored bits) / 2^(150 - exponent): exact when the shift
  // is 0..63 (1 <= |value| < 2^24 and down to 2^-40). Zeros, subnormals, infinities, NaNs and
  // the magnitudes outside through the double.
  const int shift = 150 - static_cast<int>(exponent);
  if (exponent == 0 || exponent == 0xFF || shift < 0 || shift > 63) {
    return FormatFixed6(static_cast<double>(value), buf);
  }
  const uint64_t magnitude = (bits & 0x7FFFFFu) | 0x800000u;
  return static_cast<size_t>(WriteExactFixed6((bits >> 31) != 0, magnitude, shift, buf) - buf);
}

size_t FormatMilliFixed6(int32_t thousandths, char* buf) {
  // thousandths * 0.001 lies within 3e-10 of thousandths / 1000, which is a whole number of
  // thousandths, 5e-7 away from any half-millionth where "%f" rounds otherwise: the digits are
  // those of the exact quotient, with "000" after the third decimal.
  char* p = buf;
  uint32_t magnitude = static_cast<uint32_t>(thousandths);
  if (thousandths < 0) {
    *p++ = '-';
    magnitude = 0u - magnitude;
  }
  const uint32_t whole = magnitude / 1000u;
  const uint32_t three = magnitude % 1000u;
  if (whole < 1000) {
    p = WriteSmall(whole, p);
  } else {
    const int whole_digits = DigitCount32(whole);
    p += whole_digits;
    DigitsBackwards(whole, whole_digits, p);
  }
  *p = '.';
  WriteSixDigits(three * 1000u, p + 1);
  return static_cast<size_t>(p + 7 - buf);
}

size_t FormatUnsigned(uint32_t value, int min_digits, char* buf) {
  char* const start = buf;
  int n = DigitCount32(value);
  if (n < min_digits) n = min_digits;
  if (n > 10) {  // leading zeros past the ten digits a 32-bit value can have
    std::memset(buf, '0', static_cast<size_t>(n - 10));
    buf += n - 10;
    n = 10;
  }
  // All ten digits, by pairs without a loop, in a scratch run; then the last n of them.
  char digits[24];
  const uint32_t top = value / 100000000u;  // 0..42
  const uint32_t eight = value - top * 100000000u;
  const uint32_t high = eight / 10000u;
  const uint32_t low = eight - high * 10000u;
  WritePair(top, digits);
  WritePair(high / 100, digits + 2);
  WritePair(high % 100, digits + 4);
  WritePair(low / 100, digits + 6);
  WritePair(low % 100, digits + 8);
  // The last n digits by two fixed-size copies that overlap (n: 1..10).
  const char* from = digits + 10 - n;
  if (n >= 8) {
    std::memcpy(buf, from, 8);
    std::memcpy(buf + n - 8, digits + 2, 8);
  } else if (n >= 4) {
    std::memcpy(buf, from, 4);
    std::memcpy(buf + n - 4, digits + 6, 4);
  } else {
    for (int i = 0; i < n; ++i) buf[i] = from[i];
  }
  return static_cast<size_t>(buf + n - start);
}

char* WriteInt(char* p, int value) {
  // The magnitude as unsigned, so that INT_MIN has one too.
  uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  if (value < 0) *p++ = '-';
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
