// The database lines' numbers are written without printf; they must still be printf's exact
// characters. Each case compares with snprintf of the same value: chosen edge values, values that
// lie exactly half-way between two printed decimals, every kind of value the readers convert
// (positions, altitudes and single-precision lengths, headings and variations) over sampled raw
// file words, and random bit patterns of both float widths. The integer-only forms of the
// readers (exact binary fractions, single-precision values, thousandths, integers) are compared
// over sweeps of their whole input range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "builder/record_text.h"
#include "builder/scenery_text.h"

namespace {

std::string Printf(const char* fmt, double v) {
  char buf[400];
  int n = std::snprintf(buf, sizeof buf, fmt, v);
  return std::string(buf, n > 0 ? static_cast<size_t>(n) : 0);
}

std::string Text(const RecordText& t) { return std::string(t.bytes.get(), t.size); }

std::string Fast(double v, int decimals) {
  RecordText t;
  Put(&t, Fixed{v, decimals});
  return Text(t);
}

// Compares both conversions the readers use ("%f" and "%.2f"), and a few other precisions.
// NaNs are left to their own test: C libraries differ in the sign they print for them.
void ExpectSameAsPrintf(double v) {
  if (std::isnan(v)) return;
  static const int kDecimals[] = {6, 2, 0, 1, 3, 9, 17};
  for (int d : kDecimals) {
    char fmt[8];
    std::snprintf(fmt, sizeof fmt, "%%.%df", d);
    ASSERT_EQ(Fast(v, d), Printf(fmt, v)) << "value " << std::hexfloat << v << " decimals " << d;
  }
}

double FromBits(uint64_t bits) {
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

float FromBits32(uint32_t bits) {
  float v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

TEST(RecordText, FixedEdgeValuesAsPrintf) {
  const double kCases[] = {
      0.0, -0.0, 1.0, -1.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.0078125,  // 2^-7: a tie at 6 places
      0.00390625, 1e-7, -1e-7, 4.9e-324, 2.2250738585072014e-308, 0.1, 0.2, 0.3, 999999.9999995,
      0.0000005, 0.0000015, 0.0000025, -0.0000005, 9.9999995, 99.995, 99.985, 179.9999995,
      -180.0, 180.0, 90.0, -90.0, 123456.1234565, 4503599627370495.5, 4503599627370496.0,
      9007199254740993.0, 1e15, 1e16, 1e22, 1e300, std::numeric_limits<double>::max(),
      std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(),
      3.4028234663852886e38, 1.1754943508222875e-38};
  for (double v : kCases) ExpectSameAsPrintf(v);
}

// A NaN is written as glibc's printf writes it, with its sign ("-nan" when the sign bit is set);
// other C libraries may print "nan" for both.
TEST(RecordText, FixedNanKeepsItsSign) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (int d : {6, 2}) {
    EXPECT_EQ(Fast(std::copysign(nan, 1.0), d), "nan");
    EXPECT_EQ(Fast(std::copysign(nan, -1.0), d), "-nan");
  }
}

// Every value m / 2^k that sits exactly half-way at 6 and 2 decimals, with either parity of
// the digit before it, rounds as printf does (to the even digit).
TEST(RecordText, FixedTiesRoundToEvenAsPrintf) {
  for (int k = 1; k <= 30; ++k) {
    for (uint64_t m = 1; m < 400; m += 2) {
      double v = std::ldexp(static_cast<double>(m), -k);
      ExpectSameAsPrintf(v);
      ExpectSameAsPrintf(-v);
      ExpectSameAsPrintf(v + 1000.0);
    }
  }
}

// The readers' own conversions of raw file words, over the whole range of each word.
TEST(RecordText, FixedReaderValuesAsPrintf) {
  std::mt19937_64 random(20240601);
  for (int i = 0; i < 200000; ++i) {
    uint32_t w = static_cast<uint32_t>(random());
    if (i < 64) w = i < 32 ? (1u << i) : ~0u - static_cast<uint32_t>(i - 32);
    double lon = w * (360.0 / 805306368.0) - 180.0;
    double lat = 90.0 - w * (180.0 / 536870912.0);
    double alt = w * 0.001;
    ASSERT_EQ(Fast(lon, 6), Printf("%f", lon)) << w;
    ASSERT_EQ(Fast(lat, 6), Printf("%f", lat)) << w;
    ASSERT_EQ(Fast(alt, 6), Printf("%f", alt)) << w;
    // Old-format positions: 24-bit steps.
    int32_t s24 = static_cast<int32_t>(w & 0xFFFFFF) - 0x800000;
    double old_lat = s24 * (180.0 / 10001750.0);
    double old_lon = s24 * (360.0 / 16777216.0);
    ASSERT_EQ(Fast(old_lat, 6), Printf("%f", old_lat)) << w;
    ASSERT_EQ(Fast(old_lon, 6), Printf("%f", old_lon)) << w;
  }
}

std::string Exact(int64_t numerator, int shift) {
  RecordText t;
  Put(&t, ExactFixed{numerator, shift});
  return Text(t);
}

// Positions are written from the file's word as exact binary fractions: the same text as "%f" of
// the double the position formulas give, for every word (sampled, and the ends and the words
// around the zero crossings), and for fractions at the limits of the integer steps.
TEST(RecordText, ExactFixedOfPositionsAsPrintf) {
  std::mt19937_64 random(99);
  std::vector<uint32_t> words = {0u, 1u, 2u, 0xFFFFFFFFu, 0xFFFFFFFEu, 0x80000000u, 805306368u,
                                 536870912u};
  for (uint32_t centre : {402653184u, 268435456u}) {  // longitude 0, latitude 0
    for (uint32_t d = 0; d < 64; ++d) {
      words.push_back(centre + d);
      words.push_back(centre - d);
    }
  }
  for (int i = 0; i < 300000; ++i) words.push_back(static_cast<uint32_t>(random()));
  for (uint32_t w : words) {
    double lon = w * (360.0 / 805306368.0) - 180.0;
    double lat = 90.0 - w * (180.0 / 536870912.0);
    ASSERT_EQ(Exact(15 * int64_t{w} - (int64_t{180} << 25), 25), Printf("%f", lon)) << w;
    ASSERT_EQ(Exact((int64_t{90} << 27) - 45 * int64_t{w}, 27), Printf("%f", lat)) << w;
  }
  // Ties, integers, and numerators past the one-multiplication limit (2^44) up to 2^53.
  for (int shift = 0; shift <= 63; ++shift) {
    for (int64_t n : {int64_t{0}, int64_t{1}, int64_t{-1}, int64_t{3}, int64_t{-5}, int64_t{123456789},
                      (int64_t{1} << 44) - 1, int64_t{1} << 44, -(int64_t{1} << 50) + 7,
                      (int64_t{1} << 53) - 1}) {
      ASSERT_EQ(Exact(n, shift), Printf("%f", std::ldexp(static_cast<double>(n), -shift)))
          << n << " / 2^" << shift;
    }
  }
}

// Single-precision lengths, widths, headings and variations: any bit pattern, as "%f" and as
// the variation's "%.2f" of -m and 360 - m.
TEST(RecordText, FixedFromAnyFloatAsPrintf) {
  std::mt19937 random(7);
  for (int i = 0; i < 300000; ++i) {
    float f = FromBits32(static_cast<uint32_t>(random()));
    if (std::isnan(f)) continue;
    double v = f;
    ASSERT_EQ(Fast(v, 6), Printf("%f", v)) << std::hexfloat << v;
    double west = -v, east = 360.0 - f;
    ASSERT_EQ(Fast(west, 2), Printf("%.2f", west)) << std::hexfloat << west;
    ASSERT_EQ(Fast(east, 2), Printf("%.2f", east)) << std::hexfloat << east;
  }
  // Plausible magnitudes, densely.
  for (int i = 0; i < 100000; ++i) {
    float f = static_cast<float>(random() % 4000000) / 1000.0f;
    ASSERT_EQ(Fast(f, 6), Printf("%f", f)) << std::hexfloat << f;
    ASSERT_EQ(Fast(f, 2), Printf("%.2f", f)) << std::hexfloat << f;
  }
}

TEST(RecordText, FixedFromAnyDoubleAsPrintf) {
  std::mt19937_64 random(11);
  for (int i = 0; i < 20000; ++i) ExpectSameAsPrintf(FromBits(random()));
  // Magnitudes around the fast conversion's limits (2^-8 .. 2^54).
  for (int i = 0; i < 100000; ++i) {
    uint64_t bits = random();
    uint64_t exponent = 1023 - 8 + bits % 62;
    double v = FromBits((bits & 0x800FFFFFFFFFFFFFull) | (exponent << 52));
    ASSERT_EQ(Fast(v, 6), Printf("%f", v)) << std::hexfloat << v;
    ASSERT_EQ(Fast(v, 2), Printf("%.2f", v)) << std::hexfloat << v;
  }
}

// Every six-decimal pattern, after whole parts of one to seven digits.
TEST(RecordText, EverySixDecimalsAsPrintf) {
  for (uint32_t k = 0; k < 1000000; ++k) {
    const double v = (k % 7 == 0 ? 1234567.0 : k % 2 ? 7.0 : 180.0) + k / 1e6;
    ASSERT_EQ(Fast(v, 6), Printf("%f", v)) << k;
  }
}

// Fractions just below a whole number that round up to it: the carry from the decimals into
// the whole part, with either sign.
TEST(RecordText, ExactFixedCarriesIntoTheWholePart) {
  for (int shift : {21, 25, 27, 40, 63}) {
    for (int64_t whole : {int64_t{0}, int64_t{1}, int64_t{179}, int64_t{999}, int64_t{1000}}) {
      for (int64_t below = 1; below <= 40; ++below) {
        if (shift == 63 && whole > 0) continue;  // whole << 63 leaves int64_t
        const int64_t n = (whole << shift) - below * (shift > 30 ? int64_t{1} << (shift - 25) : 1);
        for (int64_t v : {n, -n}) {
          ASSERT_EQ(Exact(v, shift), Printf("%f", std::ldexp(static_cast<double>(v), -shift)))
              << v << " / 2^" << shift;
        }
      }
    }
  }
}

std::string FastFloat(float f) {
  RecordText t;
  Put(&t, FloatFixed{f});
  return Text(t);
}

// "%f" of single-precision values (lengths, widths, headings): the edges of the integer-only
// conversion (2^24 and 2^-40, where the binary places reach 0 and 63), zeros, subnormals,
// infinities, ties, every 4099th bit pattern and random ones.
TEST(RecordText, FloatFixedAsPrintf) {
  std::vector<float> values = {0.0f, -0.0f, 1.0f, -1.0f, 0.5f, 360.0f, 359.999f, 3550.0f,
                               16777215.0f, 16777216.0f, 16777218.0f, 3.4028235e38f,
                               std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::denorm_min(),
                               std::numeric_limits<float>::min(), -std::numeric_limits<float>::min()};
  for (int e = -45; e <= 26; ++e) {
    for (float m : {1.0f, 1.5f, 1.9999999f, 1.0000001f}) {
      values.push_back(std::ldexp(m, e));
      values.push_back(-std::ldexp(m, e));
    }
  }
  for (int k = 7; k <= 40; ++k) {  // m / 2^k: exactly half-way at six decimals for k = 7
    for (uint32_t m = 1; m < 300; m += 2) values.push_back(std::ldexp(static_cast<float>(m), -k));
  }
  for (uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 4099) {
    values.push_back(FromBits32(static_cast<uint32_t>(bits)));
  }
  std::mt19937 random(2718);
  for (int i = 0; i < 200000; ++i) values.push_back(FromBits32(static_cast<uint32_t>(random())));
  for (float f : values) {
    if (std::isnan(f)) continue;
    ASSERT_EQ(FastFloat(f), Printf("%f", static_cast<double>(f))) << std::hexfloat << f;
  }
}

std::string FastMilli(int32_t v) {
  RecordText t;
  Put(&t, MilliFixed{v});
  return Text(t);
}

// "%f" of thousandths * 0.001 (altitudes in millimetres): every value within 200 m of sea level,
// every 4099th of the whole range, and its ends.
TEST(RecordText, MilliFixedAsPrintf) {
  std::vector<int32_t> values = {std::numeric_limits<int32_t>::min(),
                                 std::numeric_limits<int32_t>::min() + 1,
                                 std::numeric_limits<int32_t>::max(), 999999999, -1000000000};
  for (int32_t v = -200000; v <= 200000; ++v) values.push_back(v);
  for (int64_t v = std::numeric_limits<int32_t>::min(); v <= std::numeric_limits<int32_t>::max();
       v += 4099) {
    values.push_back(static_cast<int32_t>(v));
  }
  for (int32_t v : values) ASSERT_EQ(FastMilli(v), Printf("%f", v * 0.001)) << v;
}

// "%.<n>u" and "%d" over every value below 2^20 and every 4099th of the whole range, each number
// of leading digits the database lines use and past ten.
TEST(RecordText, UnsignedAndIntAsPrintfOverTheirRange) {
  std::vector<uint32_t> values;
  for (uint32_t v = 0; v < (1u << 20); ++v) values.push_back(v);
  for (uint64_t v = 0; v <= 0xFFFFFFFFu; v += 4099) values.push_back(static_cast<uint32_t>(v));
  for (uint32_t v = 0; v < 10; ++v) values.push_back(0xFFFFFFFFu - v);
  for (uint32_t p = 1; p <= 1000000000u; p *= 10) {
    values.push_back(p - 1);
    values.push_back(p);
  }
  char expected[64];
  for (uint32_t v : values) {
    for (int digits : {1, 8}) {
      RecordText t;
      Put(&t, Unsigned{v, digits});
      std::snprintf(expected, sizeof expected, "%.*u", digits, v);
      ASSERT_EQ(Text(t), expected) << v << " " << digits;
    }
    RecordText t;
    Put(&t, Int{static_cast<int>(v)});
    std::snprintf(expected, sizeof expected, "%d", static_cast<int>(v));
    ASSERT_EQ(Text(t), expected) << v;
  }
  for (int digits = 0; digits <= 34; ++digits) {
    for (uint32_t v : {0u, 7u, 12345u, 4294967295u}) {
      RecordText t;
      Put(&t, Unsigned{v, digits});
      std::snprintf(expected, sizeof expected, "%.*u", digits < 1 ? 1 : digits > 32 ? 32 : digits, v);
      ASSERT_EQ(Text(t), expected) << v << " " << digits;
    }
  }
}

// Names are copied eight bytes at a time where they need no cleaning: a byte to clean or a NUL
// at any position of the name, with every name length around the eight-byte steps, gives the
// text of the byte-by-byte rule.
TEST(RecordText, NamesCleanedAtEveryPosition) {
  auto rule = [](const std::string& bytes) {
    std::string text;
    for (size_t i = 0; i < bytes.size() && i < kMaxSceneryName; ++i) {
      unsigned char c = static_cast<unsigned char>(bytes[i]);
      if (c == 0) break;
      text += (c < 0x20 || c == 0x7F || c == ']' || c == '}') ? ' ' : static_cast<char>(c);
    }
    return text;
  };
  const char kSpecial[] = {'\0', '\x01', '\r', '\n', '\x1F', '\x7F', ']', '}'};
  const char kPlain[] = {' ', 'A', '[', '{', '\\', '~', '\x80', '\xE9', '\xFF', '\x5C', '\x7E', '\x20'};
  for (size_t length : {0u, 1u, 7u, 8u, 9u, 15u, 16u, 17u, 24u, 258u, 259u, 260u, 300u}) {
    for (size_t at = 0; at <= length; ++at) {
      for (char special : kSpecial) {
        std::string bytes;
        for (size_t i = 0; i < length; ++i) bytes += kPlain[(i * 7 + length) % sizeof kPlain];
        if (at < length) bytes[at] = special;
        RecordText t;
        Put(&t, "[");
        AppendSceneryName(&t, ByteView{reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
        ASSERT_EQ(Text(t), "[" + rule(bytes)) << length << " " << at << " " << int{special};
      }
    }
  }
}

TEST(RecordText, IntegersAsPrintf) {
  const uint32_t kUnsigned[] = {0, 1, 9, 10, 99, 100, 12345678, 99999999, 100000000, 368000,
                                113500000, 4294967295u};
  for (uint32_t v : kUnsigned) {
    char expected[40];
    RecordText t;
    Put(&t, Unsigned{v, 1}, "|", Unsigned{v, 8});
    std::snprintf(expected, sizeof expected, "%lu|%.8lu", static_cast<unsigned long>(v),
                  static_cast<unsigned long>(v));
    EXPECT_EQ(Text(t), expected);
    char hex[8];
    FormatHex8(v, hex);
    std::snprintf(expected, sizeof expected, "%.8X", v);
    EXPECT_EQ(std::string(hex, 8), expected);
  }
  const int kSigned[] = {0, 1, -1, 7, 255, 65535, -65535, 2147483647, -2147483647 - 1};
  for (int v : kSigned) {
    char expected[40];
    RecordText t;
    Put(&t, Int{v});
    std::snprintf(expected, sizeof expected, "%d", v);
    EXPECT_EQ(Text(t), expected);
  }
}

// Pieces follow one another, and a text grows past its first room keeping what it holds.
TEST(RecordText, PutJoinsPiecesAndGrows) {
  RecordText t;
  Put(&t, "x");
  Put(&t, "Lon=[", Fixed{-37.25, 6}, "] RNW", Int{2}, " FREQ=[", Unsigned{368000, 8}, "]");
  EXPECT_EQ(Text(t), "xLon=[-37.250000] RNW2 FREQ=[00368000]");
  std::string expected = Text(t);
  for (int i = 0; i < 200; ++i) {
    Put(&t, Fixed{1e300, 17}, ";");
    expected += Printf("%.17f", 1e300) + ";";
  }
  EXPECT_EQ(Text(t), expected);
}

TEST(RecordText, SmallTextsTakeOnlyTheirOwnBytes) {
  // Copied as eight bytes whatever their length: what follows must overwrite the rest, and a
  // text at the very end of the room must not write past it.
  const char ident[8] = {'K', 'J', 'F', 'K', '\0', 'z', 'z', 'z'};
  const char six[8] = {'A', 'B', 'C', 'D', 'E', 'F', '\0', 'q'};
  RecordText t;
  Put(&t, "ICAO_ID=[", SmallText{ident, 4}, "] REG_ID=[", SmallText{six, 6}, "]",
      SmallText{six, 0}, SmallText{six, 1});
  EXPECT_EQ(Text(t), "ICAO_ID=[KJFK] REG_ID=[ABCDEF]A");
  RecordText full;
  Put(&full, std::string(250, '.'));
  Put(&full, SmallText{ident, 4});  // the room grows to hold all eight bytes
  EXPECT_EQ(Text(full), std::string(250, '.') + "KJFK");
}

}  // namespace
