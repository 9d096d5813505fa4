// Ident-entry character cycle, string cutting and copying, degree splitting and joining.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "display/text_helpers.h"

namespace {

// The cycle runs A to Z, then 0 to 9, and then back to A. Space and '-' step to 'A' forward and to
// '9' backward. Other characters such as 'a' and '#' move by one code. The class is 0 for letters
// and digits, 32 for space and -1 otherwise.
TEST(TextHelpers, IdentCharacterCycle) {
  struct Case {
    int c, next, prev, cls;
  };
  const Case cases[] = {
      {'A', 'B', '9', 0}, {'Z', '0', 'Y', 0}, {'0', '1', 'Z', 0}, {'9', 'A', '8', 0},
      {' ', 'A', '9', 32}, {'-', 'A', '9', -1}, {'a', 'b', '`', -1}, {'#', '$', '"', -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextIdentChar(c.c), c.next) << static_cast<char>(c.c);
    EXPECT_EQ(PrevIdentChar(c.c), c.prev) << static_cast<char>(c.c);
    EXPECT_EQ(IdentCharClass(c.c), c.cls) << static_cast<char>(c.c);
  }
}

TEST(TextHelpers, CutAtBlank) {
  struct Case {
    const char* in;
    const char* out;
  };
  // The string ends at its first blank or '-', so a leading space leaves it empty.
  const Case cases[] = {{"AB-CD", "AB"}, {" ABC", ""}, {"KJFK ", "KJFK"}, {"UUEE", "UUEE"}, {"", ""}};
  for (const Case& c : cases) {
    char s[16];
    std::strcpy(s, c.in);
    CutAtBlank(s);
    EXPECT_STREQ(s, c.out) << c.in;
  }
  // A null pointer must be accepted.
  CutAtBlank(nullptr);
}

TEST(TextHelpers, CopyChars) {
  char dst[8];
  // At most the given count of characters is copied and the result is terminated; a count of zero
  // or below gives an empty string.
  EXPECT_STREQ(CopyChars("ABCDEF", dst, 3), "ABC");
  EXPECT_STREQ(CopyChars("ABCDEF", dst, 0), "");
  EXPECT_STREQ(CopyChars("ABCDEF", dst, -2), "");
  EXPECT_STREQ(CopyChars("AB", dst, 6), "AB");  // stops at the source's end
  // With no destination the result goes to an internal scratch string, which holds at most 255
  // characters, as the 599-character request shows.
  const char* scratch = CopyChars("XYZW", nullptr, 2);
  EXPECT_STREQ(scratch, "XY");
  char big[600];
  std::memset(big, 'Q', sizeof big - 1);
  big[sizeof big - 1] = '\0';
  EXPECT_EQ(std::strlen(CopyChars(big, nullptr, 599)), 255u);  // the scratch string's limit
}

TEST(TextHelpers, SplitAndJoinDegrees) {
  struct Case {
    double x;
    int deg, min, hundredths;
  };
  // Minutes carry no sign: -12.5 splits into -12 degrees and 30 minutes. For -0.75 the degrees are
  // 0, so the sign is not kept. 55.5125 gives 0.5125 * 60 = 30.75, that is 30 minutes and 75
  // hundredths.
  const Case cases[] = {
      {-12.5, -12, 30, 0}, {12.5, 12, 30, 0}, {0.0, 0, 0, 0}, {37.25, 37, 15, 0},
      {-0.75, 0, 45, 0},   {55.5125, 55, 30, 75},
  };
  for (const Case& c : cases) {
    DegreesMinutes d = SplitDegrees(c.x);
    EXPECT_EQ(d.degrees, c.deg) << c.x;
    EXPECT_EQ(d.minutes, c.min) << c.x;
    EXPECT_EQ(d.hundredths, c.hundredths) << c.x;
  }
  EXPECT_DOUBLE_EQ(JoinDegrees(12, 30, 0), 12.5);
  // Joining then splitting gives back the same figures for every hundredth of a minute.
  for (int m = 0; m < 60; m += 7)
    for (int h = 0; h < 100; ++h) {
      DegreesMinutes d = SplitDegrees(JoinDegrees(55, m, h));
      EXPECT_EQ(d.degrees, 55);
      EXPECT_EQ(d.minutes, m) << m << " " << h;
      EXPECT_EQ(d.hundredths, h) << m << " " << h;
    }
  // Values that are not angles do not crash the conversions.
  SplitDegrees(1e300);
  SplitDegrees(-1e300);
  SplitDegrees(std::nan(""));
}

TEST(TextHelpers, IndexOf) {
  const int32_t a[] = {4, 1, 0, 8, 1};
  // The first match is returned, so value 1 gives index 1 and not 4. With a count of 3, index 3 is
  // not searched. A count of 0 or a null array gives -1.
  EXPECT_EQ(IndexOf(a, 1, 5), 1);
  EXPECT_EQ(IndexOf(a, 8, 5), 3);
  EXPECT_EQ(IndexOf(a, 8, 3), -1);
  EXPECT_EQ(IndexOf(a, 7, 5), -1);
  EXPECT_EQ(IndexOf(a, 4, 0), -1);
  EXPECT_EQ(IndexOf(nullptr, 4, 3), -1);
}

}  // namespace
