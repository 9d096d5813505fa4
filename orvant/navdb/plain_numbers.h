// The numbers of the database files read in the form the builder writes them, straight from a
// line's bytes up to the delimiter that closes their field: "[-]digits[.digits]" ("%f", "%.2f",
// "%d", "%.8u"), nothing before the digits, nothing between them and the delimiter.
//
// Each reader gives exactly what the general conversion (FieldDouble, FieldInt in
// field_reader.h) gives for the same value, and answers nullptr for any other text, which the
// caller then hands to the general conversion: an exponent, blanks, a '+' sign, more than 19
// digits or a mantissa beyond 2^53 (doubles), more than nine digits (integers), and every
// number where the arithmetic is carried out wider than double (x87), which could round twice.
//
// Pure; any thread. limit is the end of the readable bytes: nothing at or after it is read.
#pragma once

#include <bit>
#include <cfloat>
#include <cstdint>

#include "navdb/powers_of_ten.h"
#include "navdb/text_words.h"

namespace plain_numbers_detail {

// How many of the eight bytes of w, from the first, are digits (0..8): a byte is no digit when
// its distance from '0' is 10 or more, which adding 0x76 to its low seven bits (no carry
// between bytes) or its own high bit shows.
[[gnu::always_inline]] inline int LeadingDigits(uint64_t w) {
  const uint64_t x = w ^ 0x3030303030303030ull;
  const uint64_t other = (((x & 0x7F7F7F7F7F7F7F7Full) + 0x7676767676767676ull) | x) &
                         0x8080808080808080ull;
  return other == 0 ? 8 : std::countr_zero(other) >> 3;
}

// The value of the first n (1..8) bytes of w, all digits: moved to the top of the word (the
// bytes below them become leading zeros), then joined in pairs, fours and eights.
[[gnu::always_inline]] inline uint64_t DigitsValue(uint64_t w, int n) {
  uint64_t d = (w ^ 0x3030303030303030ull) << (8 * (8 - n));
  d = (d * 10 + (d >> 8)) & 0x00FF00FF00FF00FFull;
  d = (d * 100 + (d >> 16)) & 0x0000FFFF0000FFFFull;
  d = (d * 10000 + (d >> 32)) & 0x00000000FFFFFFFFull;
  return d;
}

}  // namespace plain_numbers_detail

// A decimal number from p up to the delimiter close. Answers the position after close and
// stores the number, or answers nullptr (and stores nothing).
[[gnu::always_inline]] inline const char* ScanPlainDecimal(const char* p, const char* limit, char close,
                                                          double* out) {
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
  namespace d = plain_numbers_detail;
  const bool negative = p < limit && *p == '-';
  p += negative;
  // The usual "%f" form, with room for two words: one to seven whole digits, then the point
  // and up to seven fraction digits or the delimiter, from two eight-byte loads.
  if (limit - p >= 16) {
    const uint64_t w = TextWord(p);
    const int whole_digits = d::LeadingDigits(w);
    if (whole_digits >= 1 && whole_digits <= 7) {
      const uint64_t whole = d::DigitsValue(w, whole_digits);
      const char* const after = p + whole_digits;
      if (*after == close) {
        const double value = static_cast<double>(whole);
        *out = negative ? -value : value;
        return after + 1;
      }
      if (*after == '.') {
        const char* const f = after + 1;
        const uint64_t v = TextWord(f);
        const int fraction_digits = d::LeadingDigits(v);
        if (fraction_digits < 8 && f[fraction_digits] == close) {
          double value;
          if (fraction_digits == 0) {
            value = static_cast<double>(whole);
          } else {
            value = static_cast<double>(whole * kPowersOfTenU64[fraction_digits] +
                                        d::DigitsValue(v, fraction_digits)) /
                    kExactPowersOfTenF64[fraction_digits];
          }
          *out = negative ? -value : value;
          return f + fraction_digits + 1;
        }
      }
    }
  }
  const char* const start = p;
  uint64_t mantissa = 0;
  while (p < limit && static_cast<unsigned char>(*p - '0') < 10) {
    mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
    ++p;
  }
  int digits = static_cast<int>(p - start);
  int fraction = 0;
  if (p < limit && *p == '.') {
    const char* const f = ++p;
    while (p < limit && static_cast<unsigned char>(*p - '0') < 10) {
      mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
      ++p;
    }
    fraction = static_cast<int>(p - f);
    digits += fraction;
  }
  // At most 19 digits: the mantissa did not wrap. The same mantissa and the same division as
  // the general reader's plain case, so the same double.
  if (p == limit || *p != close || digits == 0 || digits > 19 ||
      mantissa > (uint64_t{1} << 53)) {
    return nullptr;
  }
  double value = static_cast<double>(mantissa);
  if (fraction) value /= kExactPowersOfTenF64[fraction];
  *out = negative ? -value : value;
  return p + 1;
#else
  (void)p;
  (void)limit;
  (void)close;
  (void)out;
  return nullptr;
#endif
}

// A whole number of one to nine digits, with an optional '-', from p up to close.
[[gnu::always_inline]] inline const char* ScanPlainInt(const char* p, const char* limit, char close,
                                                      int32_t* out) {
  namespace d = plain_numbers_detail;
  const bool negative = p < limit && *p == '-';
  p += negative;
  // One or two digits (most whole numbers of the files) one by one, up to nine digits from one
  // eight-byte load and one more byte.
  if (limit - p >= 16) {
    const unsigned first = static_cast<unsigned char>(p[0]) - unsigned{'0'};
    if (first < 10) {
      if (p[1] == close) {
        *out = negative ? -static_cast<int32_t>(first) : static_cast<int32_t>(first);
        return p + 2;
      }
      const unsigned second = static_cast<unsigned char>(p[1]) - unsigned{'0'};
      if (second < 10 && p[2] == close) {
        const int32_t value = static_cast<int32_t>(first * 10 + second);
        *out = negative ? -value : value;
        return p + 3;
      }
    }
    const uint64_t w = TextWord(p);
    const int n = d::LeadingDigits(w);
    if (n == 0) return nullptr;
    int32_t value = static_cast<int32_t>(d::DigitsValue(w, n));
    const char* after = p + n;
    if (n == 8 && static_cast<unsigned char>(*after - '0') < 10) {
      value = value * 10 + static_cast<int32_t>(*after - '0');
      ++after;
    }
    if (*after != close) return nullptr;
    *out = negative ? -value : value;
    return after + 1;
  }
  const char* const start = p;
  int32_t value = 0;
  while (p < limit && p - start < 9 && static_cast<unsigned char>(*p - '0') < 10) {
    value = value * 10 + static_cast<int32_t>(*p - '0');
    ++p;
  }
  if (p == start || p == limit || *p != close) return nullptr;
  *out = negative ? -value : value;
  return p + 1;
}
