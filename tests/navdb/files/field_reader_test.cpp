#include "navdb/field_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

TEST(ReadField, FindsTheKeyAnywhereAndLeavesMissingFieldsUntouched) {
  const std::string line = "Lon=[37.5] Lat=[55.75]";
  double lat = -1, alt = -1;
  EXPECT_TRUE(ReadField(line, "Lat=", kFieldDouble, &lat, 0, '[', ']'));
  EXPECT_DOUBLE_EQ(lat, 55.75);
  EXPECT_FALSE(ReadField(line, "Alt=", kFieldDouble, &alt, 0, '[', ']'));
  EXPECT_EQ(alt, -1);
}

TEST(ReadField, NumbersConvertLikeTheCLibraryAndNeverOverflow) {
  struct Row {
    const char* value;
    int32_t as_int;
    double as_double;
  };
  const Row rows[] = {
      {"2.9", 2, 2.9},          {"-1.5", -1, -1.5},
      {"  +7", 7, 7},           {"12abc", 12, 12},
      {"abc", 0, 0},            {"", 0, 0},
      {".5", 0, 0.5},           {"1e3", 1000, 1000},
      {"nan", 0, 0},            {"inf", 0, 0},
      {"1e999", 0, 0},          {"99999999999", INT32_MAX, 99999999999.0},
      {"-99999999999", INT32_MIN, -99999999999.0},
      {"--5", 0, 0},            {"-0", 0, 0},
      {"007", 7, 7},            {"123456789", 123456789, 123456789},
      {"1234567890", 1234567890, 1234567890},
      {"-2147483648", INT32_MIN, -2147483648.0},
      {"-", 0, 0},              {"12-", 12, 12},
  };
  for (const Row& r : rows) {
    std::string line = std::string("X=[") + r.value + "]";
    int32_t i = 42;
    double d = 42;
    EXPECT_TRUE(ReadFieldInt(line, "X=", &i)) << r.value;
    EXPECT_TRUE(ReadFieldDouble(line, "X=", &d)) << r.value;
    EXPECT_EQ(i, r.as_int) << r.value;
    EXPECT_DOUBLE_EQ(d, r.as_double) << r.value;
  }
}

// Runs of digits of every length up to 21, the point anywhere in them, with a sign or not and
// something after them or not, in texts shorter and longer than eight bytes: the value is the
// C library's to the bit.
TEST(ParseDecimal, DigitRunsOfEveryLengthReadAsTheCLibraryReadsThem) {
  const std::string digits = "918273645546372819091";
  const char* const leads[] = {"", "-", "+"};
  const char* const tails[] = {"", "]", "x7", " 5", "\xFF" "9", "e"};
  for (size_t length = 1; length <= digits.size(); ++length) {
    for (size_t point = 0; point <= length; ++point) {
      std::string number = digits.substr(0, length);
      if (point < length) number.insert(point, ".");
      for (const char* lead : leads) {
        for (const char* tail : tails) {
          const std::string text = lead + number + tail;
          const double expected = std::strtod(text.c_str(), nullptr);
          const double read = ParseDecimal(text);
          EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << text;
        }
      }
    }
  }
}

TEST(ReadField, DelimitersAndTextLimits) {
  char text[6] = "old";
  // The key must be followed directly by the opening delimiter.
  EXPECT_FALSE(ReadFieldText("ICAO_ID= [ABC]", "ICAO_ID=", text, sizeof text));
  EXPECT_STREQ(text, "old");
  // Braces inside a runway item; no nesting: the first closing delimiter ends the value.
  EXPECT_TRUE(ReadFieldText("SRF={HRD} PN={9}", "SRF=", text, sizeof text, '{', '}'));
  EXPECT_STREQ(text, "HRD");
  // A value without its closing delimiter runs to the end of the line.
  EXPECT_TRUE(ReadFieldText("NAME=[AB", "NAME=", text, sizeof text));
  EXPECT_STREQ(text, "AB");
  // Longer values are cut to the destination, terminator included.
  EXPECT_TRUE(ReadFieldText("NAME=[ABCDEFGHIJ]", "NAME=", text, sizeof text));
  EXPECT_STREQ(text, "ABCDE");
  // The first occurrence wins: TYPE before SUB_TYPE.
  int32_t type = 0;
  EXPECT_TRUE(ReadFieldInt("TYPE=[3] SUB_TYPE=[WPT]", "TYPE=", &type));
  EXPECT_EQ(type, 3);
  // The key of runway 1 does not match the item of runway 10.
  std::string_view value;
  EXPECT_FALSE(FieldValue("RNW10=[x]", "RNW1=", &value));
  // A key at the very end of the line has no value.
  EXPECT_FALSE(ReadFieldInt("TYPE=", "TYPE=", &type));
}

}  // namespace

namespace {

// A line in the usual field order is read in one walk; any other line is refused, and the
// general search reads it. Either way the fields must be those of the general search.
TEST(FindLayoutFields, AgreesWithTheGeneralSearchOrRefuses) {
  static constexpr FieldKeySet kKeys = {"ICAO_ID=", "Lat=", "TYPE=", "SUB_TYPE=", "ROUTES="};
  static constexpr FieldLayout kLayout = {kKeys,
                                          {"Lat=", "ICAO_ID=", "SUB_TYPE=", "TYPE=", "NAME="}};
  static_assert(kLayout.valid);
  struct Row {
    const char* line;
    bool usual;
  };
  const Row rows[] = {
      {"Lat=[1.5] ICAO_ID=[AB] SUB_TYPE=[WPT] TYPE=[2] NAME=[X]", true},
      {"Lat=[1.5] ICAO_ID=[AB] SUB_TYPE=[WPT] TYPE=[2] NAME=[]  \t", true},
      {"Lat=[1.5] ICAO_ID=[AB] SUB_TYPE=[WPT] TYPE=[2] NAME=[X] ROUTES=[3]", false},
      {"Lat=[1.5] ICAO_ID=[TYPE=x] SUB_TYPE=[WPT] TYPE=[2] NAME=[X]", false},
      {"Lat=[1.5]  ICAO_ID=[AB] SUB_TYPE=[WPT] TYPE=[2] NAME=[X]", false},
      {" Lat=[1.5] ICAO_ID=[AB] SUB_TYPE=[WPT] TYPE=[2] NAME=[X]", false},
      {"Lat=[1.5] ICAO_ID=[AB] TYPE=[2] SUB_TYPE=[WPT] NAME=[X]", false},
      {"Lat=[1.5] ICAO_ID=AB SUB_TYPE=[WPT] TYPE=[2] NAME=[X]", false},
      {"Lat=[1.5] ICAO_ID=[AB] SUB_TYPE=[WPT] TYPE=[2] NAME=[X", false},
      {"Lat=[1.5] ICAO_ID=[AB] SUB_TYPE=[WPT] TYPE=[2] NAME=[X]x", false},
      {"Lat=[1.5] ICAO_ID=[AB] SUB_TYPE=[WPT] TYPE=[2] NAME", false},
      {"Lat=[1.5] ICAO_ID=[A]B] SUB_TYPE=[WPT] TYPE=[2] NAME=[X]", false},
      {"Lat=[1.5] ICAO_Id=[AB] SUB_TYPE=[WPT] TYPE=[2] NAME=[X]", false},   // a name's 6th byte
      {"Lat=[1.5] ICAO_ID=[AB] SUB_TYPEx=[WPT] TYPE=[2] NAME=[X]", false},  // its 9th
      {"Lat=[1.5] ICAO_ID=[AB] SUB_TYPE=[WPT] TYPE=[2] NAMe=[X]", false},   // near the end
      {"", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    std::string_view expected[5], got[5];
    uint32_t want = FindFields(row.line, kKeys, expected);
    uint32_t found = 0xDEAD;
    bool usual = FindLayoutFields(row.line, kKeys, kLayout, got, &found);
    EXPECT_EQ(usual, row.usual);
    if (!usual) {
      EXPECT_EQ(found, 0xDEADu);
      continue;
    }
    // SUB_TYPE's value is taken for TYPE too: its key ends with "TYPE=" and comes first.
    ASSERT_EQ(found, want);
    for (int k = 0; k < kKeys.count; ++k) {
      if ((want >> k) & 1u) EXPECT_EQ(got[k], expected[k]) << kKeys.keys[k];
    }
  }
}

}  // namespace
