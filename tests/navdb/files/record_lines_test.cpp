/*
 * Tests the line parsers that turn one text line of key=[value] fields into an NDB, VOR or point
 * record, or into an airport's header and details. The single-line tests check idents, names cut
 * to 22 characters, defaults for missing fields, and the lines refused outright. The AirportLines
 * fixture feeds second lines built with RunwayItem and checks runway order, labels, flags, extent
 * and COMs. It also checks how RNWS and COMS counts that disagree with the items are handled, and
 * that the usual-order walk gives the same bits as the general search.
 */
#include "navdb/record_lines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "navdb/database.h"

namespace {

TEST(RecordLines, NdbLine) {
  NdbRecord r{};
  // FREQ with leading zeros reads as 350, and the name is longer than 22 characters.
  ASSERT_TRUE(ParseNdbLine(
      "Lon=[37.250000] Lat=[55.500000] ICAO_ID=[NF] Type=[1] REGION_ID=[UU] APT_ID=[UUXX] "
      "FREQ=[00000350] NAME=[NORTHFIELD LOCATOR OUTER BEACON]",
      &r));
  EXPECT_STREQ(r.ident, "NF");
  EXPECT_DOUBLE_EQ(r.lon, 37.25);
  EXPECT_DOUBLE_EQ(r.lat, 55.5);
  EXPECT_STREQ(r.region, "UU");
  EXPECT_STREQ(r.airport, "UUXX");
  EXPECT_EQ(r.frequency, 350);
  EXPECT_STREQ(r.name, "NORTHFIELD LOCATOR OUT");  // cut to 22 characters
}

TEST(RecordLines, VorLinesCurrentAndOldFormat) {
  VorRecord r{};
  // DME "yes" in lower case counts as present, and MV reads as a signed variation.
  ASSERT_TRUE(ParseVorLine(
      "Lon=[-71.000000] Lat=[42.000000] FREQ=[113900000] TYPE=[2] ICAO_ID=[HBR] "
      "Alt=[10.000000] REG_ID=[K6] APT_ID=[0] NAME=[HARBOR] DME=[yes] MV=[-14.50]",
      &r));
  EXPECT_STREQ(r.ident, "HBR");
  EXPECT_EQ(r.frequency, 113900000);
  EXPECT_EQ(r.type, 2);
  EXPECT_STREQ(r.region, "K6");
  EXPECT_STREQ(r.airport, "0");
  EXPECT_STREQ(r.name, "HARBOR");
  EXPECT_EQ(r.has_dme, 1);
  EXPECT_DOUBLE_EQ(r.variation, -14.5);

  VorRecord old{};
  // This old-format line has no MV, so variation reads as 0, DME "NO" gives 0, and REG_ID "0"
  // stays the text "0".
  ASSERT_TRUE(ParseVorLine(
      "Lon=[10.000000] Lat=[50.000000] FREQ=[112500000] TYPE=[1] ICAO_ID=[OLD] REG_ID=[0] "
      "APT_ID=[0] NAME=[OLD STATION] DME=[NO]",
      &old));
  EXPECT_EQ(old.has_dme, 0);
  EXPECT_EQ(old.variation, 0);
  EXPECT_STREQ(old.region, "0");
}

TEST(RecordLines, WaypointMarkerAndSupplementalLines) {
  PointRecord wpt{}, mrk{}, sup{};
  // SUB_TYPE WPT gives origin 2.
  ASSERT_TRUE(ParseIntersectionLine(
      "Lon=[15.233528] Lat=[49.930000] ICAO_ID=[VCVA] REG_ID=[LK] APT_ID=[LKAA] TYPE=[1] "
      "ROUTES=[3] SUB_TYPE=[WPT]",
      &wpt));
  EXPECT_STREQ(wpt.region, "LK");
  EXPECT_STREQ(wpt.airport, "LKAA");
  EXPECT_EQ(wpt.type, 1);
  EXPECT_EQ(wpt.routes, 3);
  EXPECT_EQ(wpt.origin, 2);

  // The marker line gives its region as REGION_ID and has no APT_ID or ROUTES; SUB_TYPE MRK gives
  // origin 1.
  ASSERT_TRUE(ParseIntersectionLine(
      "Lon=[37.100000] Lat=[55.900000] ICAO_ID=[OM] REGION_ID=[UU] TYPE=[2] SUB_TYPE=[MRK]",
      &mrk));
  EXPECT_STREQ(mrk.region, "");  // REGION_ID is not loaded
  EXPECT_STREQ(mrk.airport, "");
  EXPECT_EQ(mrk.type, 2);
  EXPECT_EQ(mrk.routes, 0);
  EXPECT_EQ(mrk.origin, 1);

  // With no SUB_TYPE field, the supplemental line gets origin 0.
  ASSERT_TRUE(ParseSupplementalLine(
      "Lon=[1.000000] Lat=[2.000000] ICAO_ID=[SUPA] REG_ID=[XX] APT_ID=[0] TYPE=[4] ROUTES=[0]",
      &sup));
  EXPECT_EQ(sup.origin, 0);
  EXPECT_STREQ(sup.ident, "SUPA");
}

TEST(RecordLines, UnreadableRecordsAreRefused) {
  // Both parsers refuse each line: idents must be one to five characters, positions must lie on
  // the globe, and a trailer or empty line has no ident.
  const char* lines[] = {
      "Lon=[1.0] Lat=[2.0] ICAO_ID=[ABCDEF] TYPE=[1]",  // ident longer than five
      "Lon=[1.0] Lat=[2.0] ICAO_ID=[] TYPE=[1]",        // empty ident
      "Lon=[1.0] Lat=[2.0] TYPE=[1]",                   // no ident at all
      "Lon=[1.0] Lat=[95.0] ICAO_ID=[AB]",              // latitude off the globe
      "Lon=[-181.0] Lat=[5.0] ICAO_ID=[AB]",            // longitude off the globe
      "00001A2F",                                       // a trailer line
      "",
  };
  for (const char* line : lines) {
    PointRecord p{};
    NdbRecord n{};
    EXPECT_FALSE(ParseIntersectionLine(line, &p)) << line;
    EXPECT_FALSE(ParseNdbLine(line, &n)) << line;
  }
  // Missing other fields and non-numbers read as zero; the record is kept.
  PointRecord p{};
  // An ident alone is enough: the absent Lon and the unreadable Lat give 0, which lies on the
  // globe, and TYPE=[?] gives 0.
  ASSERT_TRUE(ParseSupplementalLine("ICAO_ID=[AB] Lat=[x1] TYPE=[?]", &p));
  EXPECT_EQ(p.lat, 0);
  EXPECT_EQ(p.lon, 0);
  EXPECT_EQ(p.type, 0);
}

// Builds one RNW item with its fields in the builder's usual order, six decimals for each %f value
// and a trailing blank; surface, width, PF=3 and LF=255 are fixed.
std::string RunwayItem(int n, double lat, double lon, int pn, int pd, int sn, int sd,
                       double len, double hdg) {
  char item[400];
  std::snprintf(item, sizeof item,
                "RNW%d=[SRF={HRD} rLat={%f} rLon={%f} PN={%d} PD={%d} SN={%d} SD={%d} "
                "LEN={%f} WID={45.000000} HDG={%f} PF={3} LF={255}] ",
                n, lat, lon, pn, pd, sn, sd, len, hdg);
  return item;
}

// Frees the runway and COM arrays after each test, including those left by the last parse in a
// loop.
class AirportLines : public ::testing::Test {
 protected:
  void TearDown() override { FreeAirportDetails(&a_); }
  AirportRecord a_{};
};

TEST_F(AirportLines, HeaderRunwaysLongestFirstAndComsInFileOrder) {
  ASSERT_TRUE(ParseAirportHeader(
      "Lon=[37.000000] Lat=[55.000000] Alt=[190.000000] ICAO_ID=[UUXX] "
      "NAME=[NORTHFIELD INTERNATIONAL AIRPORT] CITY=[NORTHFIELD] COUNTRY=[NOWHERE] MV=[9.00]",
      &a_));
  EXPECT_STREQ(a_.ident, "UUXX");
  // The region is the ident's first two characters, and the name is cut to 22.
  EXPECT_STREQ(a_.region, "UU");
  EXPECT_DOUBLE_EQ(a_.elevation, 190.0);
  EXPECT_STREQ(a_.name, "NORTHFIELD INTERNATION");
  EXPECT_STREQ(a_.city, "NORTHFIELD");
  EXPECT_STREQ(a_.country, "NOWHERE");

  // Both runways share one centre: the first, length 1500 and heading 90, carries designators 1
  // and 2; the second is longer, at 3500 and heading 180.
  std::string line2 = RunwayItem(1, 55.0, 37.0, 9, 1, 27, 2, 1500, 90) +
                      RunwayItem(2, 55.0, 37.0, 18, 0, 36, 0, 3500, 180) +
                      "COM1=[TYPE={1} FREQ={118100000}] COM2=[TYPE={5} FREQ={121700000}] "
                      "RNWS=[2] COMS=[2]";
  ASSERT_EQ(ParseAirportDetails(line2, &a_), 1);
  ASSERT_EQ(a_.runway_count, 2);
  // Longest first, so the 3500 runway, listed second, comes first.
  EXPECT_EQ(a_.runways[0].length, 3500);
  EXPECT_STREQ(a_.runways[0].primary_label, "18");
  EXPECT_EQ(a_.runways[1].length, 1500);
  EXPECT_STREQ(a_.runways[1].primary_label, "09L");
  EXPECT_STREQ(a_.runways[1].secondary_label, "27R");
  // LF=255 keeps its low five bits.
  EXPECT_EQ(a_.runways[1].light_flags, 0x1F);
  EXPECT_EQ(a_.runways[1].pattern_flags, 3);
  // The extent is twice the farthest end: 1750 m north or south.
  EXPECT_NEAR(a_.diagram_extent, 2 * 1.75 * 0.5399568, 0.01);
  ASSERT_EQ(a_.com_count, 2);
  EXPECT_EQ(a_.coms[0].type, 1);
  EXPECT_EQ(a_.coms[0].frequency, 118100000);
  EXPECT_EQ(a_.coms[1].type, 5);
}

TEST_F(AirportLines, RunwayTenIsNotTakenForRunwayOne) {
  a_.lat = 10;
  a_.lon = 10;
  std::string line2;
  // Runway n has length 1000 + n and heading 10n, so RNW10 is the longest; reading "RNW1=" must
  // not match inside "RNW10=".
  for (int n = 1; n <= 10; ++n) line2 += RunwayItem(n, 10, 10, n, 0, n + 18, 0, 1000 + n, 10 * n);
  line2 += "RNWS=[10] COMS=[0]";
  ASSERT_EQ(ParseAirportDetails(line2, &a_), 1);
  ASSERT_EQ(a_.runway_count, 10);
  for (int i = 0; i < 10; ++i) {
    // Longest first gives lengths 1010 down to 1001 and primary numbers 10 down to 1.
    EXPECT_EQ(a_.runways[i].length, 1010 - i);
    EXPECT_EQ(a_.runways[i].primary_number, 10 - i);
  }
  EXPECT_EQ(a_.com_count, 0);
}

TEST_F(AirportLines, CountsThatDisagreeWithTheItems) {
  a_.lat = 10;
  a_.lon = 10;
  struct Row {
    std::string tail;
    int runways, coms;
  };
  // Each tail follows two runways and one COM: the counts act as an upper bound, so claims above
  // the items give what is present, smaller claims give that many, and negative or missing counts
  // give none.
  const Row rows[] = {
      {"RNWS=[5] COMS=[4]", 2, 1},           // more claimed than present
      {"RNWS=[1] COMS=[0]", 1, 0},           // fewer claimed: the rest is not read
      {"RNWS=[-3] COMS=[-1]", 0, 0},
      {"RNWS=[2000000000] COMS=[2000000000]", 2, 1},
      {"", 0, 0},                            // no counts
  };
  for (const Row& r : rows) {
    std::string line2 = RunwayItem(1, 10, 10, 1, 0, 19, 0, 1000, 10) +
                        RunwayItem(2, 10, 10, 2, 0, 20, 0, 2000, 20) +
                        "COM1=[TYPE={1} FREQ={118100000}] " + r.tail;
    ASSERT_EQ(ParseAirportDetails(line2, &a_), 1) << r.tail;
    EXPECT_EQ(a_.runway_count, r.runways) << r.tail;
    EXPECT_EQ(a_.com_count, r.coms) << r.tail;
  }
  // A runway item without its centre, or with a length beyond a float, is left out.
  std::string bad = "RNW1=[LEN={1000} HDG={10}] " + RunwayItem(2, 10, 10, 2, 0, 20, 0, 1e39, 20) +
                    RunwayItem(3, 10, 10, 3, 0, 21, 0, 900, 30) + "RNWS=[3] COMS=[0]";
  ASSERT_EQ(ParseAirportDetails(bad, &a_), 1);
  ASSERT_EQ(a_.runway_count, 1);
  EXPECT_EQ(a_.runways[0].primary_number, 3);
  // A second line cut short is no record.
  EXPECT_EQ(ParseAirportDetails(bad.substr(0, bad.size() - 3), &a_), 0);
  EXPECT_EQ(a_.runway_count, 0);
}

// A second line in the builder's usual order is read in one walk; the same line with a blank
// in front (which the walk refuses) goes through the general search. Both must give the same
// runways and COMs to the bit, whatever the line holds.
TEST_F(AirportLines, UsualOrderReadsAsTheGeneralSearch) {
  a_.lat = 10;
  a_.lon = 10;
  // Both parses use the same airport position, so any difference in geometry can only come from
  // the reading.
  const std::string r1 = RunwayItem(1, 10.01, 10, 1, 0, 19, 0, 1000, 10);
  // The second runway has a fractional length, L and R designators, and a heading whose reverse
  // wraps past 360.
  const std::string r2 = RunwayItem(2, 10, 10.02, 2, 1, 20, 2, 2500.5, 200);
  const std::string c1 = "COM1=[TYPE={1} FREQ={118100000}] ";
  const std::string c2 = "COM2=[TYPE={5} FREQ={121700000}] ";
  // Each line varies something the walk may meet: trailing blanks, no items, COMs first, numbers
  // out of order or repeated, counts off, an '=' inside a value, fields missing, a leading zero in
  // the number, a repeated COM, and an extra field after the counts.
  const std::string lines[] = {
      r1 + r2 + c1 + c2 + "RNWS=[2] COMS=[2]",
      r1 + r2 + c1 + c2 + "RNWS=[2] COMS=[2]  ",
      r1 + "RNWS=[1] COMS=[0]",
      "RNWS=[0] COMS=[0]",
      c1 + "RNWS=[0] COMS=[1]",
      c1 + r1 + "RNWS=[1] COMS=[1]",                     // COM before runway
      r2 + r1 + "RNWS=[2] COMS=[0]",                     // numbers out of order
      r1 + r2 + "RNWS=[1] COMS=[0]",                     // fewer claimed
      r1 + "RNWS=[3] COMS=[0]",                          // more claimed
      r1 + r1 + "RNWS=[2] COMS=[0]",                     // a number twice
      "RNW1=[SRF={H=D} rLat={10} rLon={10} PN={1} PD={0} SN={19} SD={0} LEN={900} WID={1} "
      "HDG={10} PF={0} LF={1}] RNWS=[1] COMS=[0]",       // '=' inside a value
      "RNW1=[rLat={10} rLon={10} LEN={900} HDG={10}] RNWS=[1] COMS=[0]",  // other fields
      "RNW01=[SRF={HRD} rLat={10} rLon={10} PN={1} PD={0} SN={19} SD={0} LEN={900} WID={1} "
      "HDG={10} PF={0} LF={1}] RNWS=[1] COMS=[0]",       // a leading zero
      "COM1=[TYPE={1} FREQ={1}] COM1=[TYPE={2} FREQ={2}] RNWS=[0] COMS=[1]",
      r1 + "RNWS=[1] COMS=[0] X=[1]",
  };
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    AirportRecord general{};
    general.lat = a_.lat;
    general.lon = a_.lon;
    // The leading blank sends this copy through the general search; general starts at the same
    // position as a_.
    ASSERT_EQ(ParseAirportDetails(" " + line, &general), 1);
    ASSERT_EQ(ParseAirportDetails(line, &a_), 1);
    EXPECT_EQ(a_.runway_count, general.runway_count);
    EXPECT_EQ(a_.com_count, general.com_count);
    // The extent is compared bit for bit.
    EXPECT_EQ(std::memcmp(&a_.diagram_extent, &general.diagram_extent, sizeof(double)), 0);
    // The arrays are compared byte for byte only when the counts agree, so memcmp reads no further
    // than the shorter array.
    if (a_.runway_count == general.runway_count && a_.runway_count > 0) {
      EXPECT_EQ(std::memcmp(a_.runways, general.runways,
                            a_.runway_count * sizeof(RunwayRecord)), 0);
    }
    if (a_.com_count == general.com_count && a_.com_count > 0) {
      EXPECT_EQ(std::memcmp(a_.coms, general.coms, a_.com_count * sizeof(ComRecord)), 0);
    }
    // general is freed on each pass; the fixture frees a_.
    FreeAirportDetails(&general);
  }
}

}  // namespace
