// Current-format scenery files written by the scenery writer, read back into database lines.
#include <gtest/gtest.h>

#include <cstring>

#include "builder/scenery_reader.h"
#include "scenery_fixture.h"

namespace {

TEST(SceneryReader, AirportWithNamesHardRunwaysAndComs) {
  ReadBack r = ReadCurrent(SceneryBytes(R"(
bgl T.BGL
airport ident=UUEE lat=55.5 lon=37.25 alt=190 mv=8.25 name=SHEREMETYEVO city=MOSCOW country=RUSSIA
runway surface=1 pn=4 sn=22 len=800 wid=30 hdg=40
com type=8 freq=118100000
runway surface=4 pn=7 pd=1 sn=25 sd=2 lat=55.51 lon=37.26 len=3550 wid=60 hdg=73.5 pf=3 lf=5
airport ident=UUDD lat=-33.5 lon=-70.75 alt=0 mv=-10.5 name=DOMODEDOVO city=MOSCOW country=RUSSIA
)"));
  // Both airports are counted, but the surface=1 runway is not written: only the surface=4 runway
  // appears, as RNW1, with its own rLat/rLon, and RNWS and COMS count only what was written. The
  // magnetic variation is written with two decimals (8.25, -10.50), and all other numbers with
  // six.
  EXPECT_EQ(r.counts[kAirportFile], 2u);
  EXPECT_EQ(r.apt(),
            "Lon=[37.250000] Lat=[55.500000] Alt=[190.000000] ICAO_ID=[UUEE] NAME=[SHEREMETYEVO] "
            "CITY=[MOSCOW] COUNTRY=[RUSSIA] MV=[8.25]\n"
            "COM1=[TYPE={8} FREQ={118100000}] RNW1=[SRF={HRD} rLat={55.510000} rLon={37.260000} "
            "PN={7} PD={1} SN={25} SD={2} LEN={3550.000000} WID={60.000000} HDG={73.500000} PF={3} "
            "LF={5}] RNWS=[1] COMS=[1]\n"
            "Lon=[-70.750000] Lat=[-33.500000] Alt=[0.000000] ICAO_ID=[UUDD] NAME=[DOMODEDOVO] "
            "CITY=[MOSCOW] COUNTRY=[RUSSIA] MV=[-10.50]\n"
            "RNWS=[0] COMS=[0]\n");
}

TEST(SceneryReader, AltitudesBelowSeaLevelAreNegative) {
  // Schiphol's field elevation is -11 ft (-3.3528 m, stored as -3353 mm); the altitude field
  // is millimetres in a signed 32-bit word: -3353 mm is 0xFFFFF2E7, not 4 294 963.943 m.
  ReadBack r = ReadCurrent(SceneryBytes(R"(
bgl T.BGL
airport ident=EHAM lat=52.308613 lon=4.763889 alt=-3.3528 name=SCHIPHOL city=AMSTERDAM country=NETHERLANDS
airport ident=EHKD lat=52.923400 lon=4.780620 alt=0.9 name="DE KOOY" city="DEN HELDER" country=NETHERLANDS
vor ident=SPY type=1 lat=52.54 lon=4.85 alt=-2 freq=113300000 region=EH
)"));
  const std::vector<std::string> apt = Lines(r.apt());
  ASSERT_EQ(apt.size(), 4u);
  EXPECT_NE(apt[0].find("ICAO_ID=[EHAM]"), std::string::npos);
  EXPECT_NE(apt[0].find("Alt=[-3.353000]"), std::string::npos) << apt[0];
  EXPECT_NE(apt[2].find("Alt=[0.900000]"), std::string::npos) << apt[2];
  // The VOR's altitude takes the same signed reading, so -2 m prints as -2.000000.
  EXPECT_NE(r.vor().find("Alt=[-2.000000]"), std::string::npos) << r.vor();
}

TEST(SceneryReader, HardSurfaceCodesOnly) {
  ReadBack r = ReadCurrent(SceneryBytes(R"(
bgl T.BGL
airport ident=UUWW lat=55 lon=37
runway surface=0
runway surface=1
runway surface=2
runway surface=4
runway surface=17
runway surface=18
runway surface=23
runway surface=24
)"));
  // Eight runways are described and five are written, so RNW5 is the last number and RNW6 is
  // absent; the closing count agrees.
  EXPECT_NE(r.apt().find("RNW5="), std::string::npos);
  EXPECT_EQ(r.apt().find("RNW6="), std::string::npos);
  EXPECT_NE(r.apt().find("RNWS=[5] COMS=[0]"), std::string::npos);
}

TEST(SceneryReader, AirportWithoutNameListGetsEmptyNames) {
  ReadBack r = ReadCurrent(SceneryBytes(R"(
bgl T.BGL namelist=off
airport ident=UUEE lat=55.5 lon=37.25 name=LOST city=LOST country=LOST
)"));
  // With namelist=off the file has no name list, so the three name fields are still written, each
  // empty, and the line continues to MV.
  EXPECT_NE(r.apt().find("ICAO_ID=[UUEE] NAME=[] CITY=[] COUNTRY=[] MV="), std::string::npos);
}

TEST(SceneryReader, VorStations) {
  ReadBack r = ReadCurrent(SceneryBytes(R"(
bgl T.BGL
vor ident=SHR type=1 dme=1 lat=55.75 lon=37.5 alt=150 freq=114600000 mv=9 region=UU airport=UUEE name="SHERE METYEVO" name=SECOND
vor ident=IEE type=4 lat=55.9 lon=37.4 freq=109100000 region=UU name=ILS
vor ident=MR type=2 lat=55 lon=38 freq=113500000 mv=-3.5 region=UU
)"));
  // Three VORs are described and only two are written: the type=4 station IEE gives no line.
  EXPECT_EQ(r.counts[kVorFile], 2u);
  // A VOR without an airport is written as APT_ID=[0], and one without an altitude as 0.000000.
  // Both names of SHR come out as separate NAME fields, and the DME flag is spelled YES or NO.
  EXPECT_EQ(r.vor(),
            "Lon=[37.500000] Lat=[55.750000] FREQ=[114600000] TYPE=[1] ICAO_ID=[SHR] "
            "Alt=[150.000000] REG_ID=[UU] APT_ID=[UUEE] NAME=[SHERE METYEVO] NAME=[SECOND] "
            "DME=[YES] MV=[9.00]\n"
            "Lon=[38.000000] Lat=[55.000000] FREQ=[113500000] TYPE=[2] ICAO_ID=[MR] "
            "Alt=[0.000000] REG_ID=[UU] APT_ID=[0] DME=[NO] MV=[-3.50]\n");
}

TEST(SceneryReader, NdbsWithAndWithoutName) {
  ReadBack r = ReadCurrent(SceneryBytes(R"(
bgl T.BGL
ndb ident=MO type=2 lat=55.25 lon=37.125 freq=368000 region=UU airport=UUEE name="MOSCOW NDB"
ndb ident=DM lat=55 lon=38 freq=1700000 region=UU
)"));
  EXPECT_EQ(r.counts[kNdbFile], 2u);
  // NDB frequencies are zero-padded to eight digits (368000 gives 00368000). An NDB with no type
  // reads back as Type=[1], and one with no name ends with "FREQ=[...] " plus a trailing space and
  // no NAME field.
  EXPECT_EQ(r.ndb(),
            "Lon=[37.125000] Lat=[55.250000] ICAO_ID=[MO] Type=[2] REGION_ID=[UU] APT_ID=[UUEE] "
            "FREQ=[00368000] NAME=[MOSCOW NDB]\n"
            "Lon=[38.000000] Lat=[55.000000] ICAO_ID=[DM] Type=[1] REGION_ID=[UU] APT_ID=[0] "
            "FREQ=[01700000] \n");
}

TEST(SceneryReader, WaypointsAndMarkers) {
  ReadBack r = ReadCurrent(SceneryBytes(R"(
bgl T.BGL
waypoint ident=A lat=55 lon=37
waypoint ident=0ABC lat=55 lon=37
waypoint ident=0x0 lat=55 lon=37
waypoint ident=GEKLA type=1 routes=3 lat=55.5 lon=37.5 region=UU
waypoint ident=SUP01 type=2 routes=0 lat=56 lon=38 region=UU airport=UUEE
waypoint ident=9ABC type=3 lat=56 lon=38 region=UU
marker ident=O lat=55 lon=37
marker ident=OM type=2 lat=55.125 lon=37.75 region=UU
)"));
  // The three waypoints without a type (A, 0ABC, 0x0) and the untyped marker O give no line.
  // GEKLA, 9ABC and the marker OM go to the intersection file, which makes 3, and the type=2
  // waypoint SUP01 goes to the supplemental file.
  EXPECT_EQ(r.counts[kIntersectionFile], 3u);
  EXPECT_EQ(r.counts[kSupplementalFile], 1u);
  EXPECT_EQ(r.wpt(),
            "Lon=[37.500000] Lat=[55.500000] ICAO_ID=[GEKLA] REG_ID=[UU] APT_ID=[0] TYPE=[1] "
            "ROUTES=[3] SUB_TYPE=[WPT]\n"
            "Lon=[38.000000] Lat=[56.000000] ICAO_ID=[9ABC] REG_ID=[UU] APT_ID=[0] TYPE=[3] "
            "ROUTES=[0] SUB_TYPE=[WPT]\n"
            "Lon=[37.750000] Lat=[55.125000] ICAO_ID=[OM] REGION_ID=[UU] TYPE=[2] SUB_TYPE=[MRK]\n");
  EXPECT_EQ(r.sup(),
            "Lon=[38.000000] Lat=[56.000000] ICAO_ID=[SUP01] REG_ID=[UU] APT_ID=[UUEE] TYPE=[2] "
            "ROUTES=[0]\n");
}

TEST(SceneryReader, NamesThatWouldBreakTheLineAreCleanedAndBounded) {
  std::string long_name(400, 'N');
  ReadBack r = ReadCurrent(SceneryBytes("bgl T.BGL\nndb ident=AB lat=1 lon=1 name=\"X]Y}Z\"\n"
                                        "vor ident=ABC lat=1 lon=1 name=" + long_name + "\n"));
  // ']' and '}' are turned into spaces so a name cannot close its own field or a braced field
  // early.
  EXPECT_NE(r.ndb().find("NAME=[X Y Z]\n"), std::string::npos);
  // A long name is cut to what the line leaves: the loader reads lines of up to 258 characters.
  const std::vector<std::string> vor = Lines(r.vor());
  ASSERT_EQ(vor.size(), 1u);
  EXPECT_EQ(vor[0].size(), 258u) << vor[0];
  EXPECT_NE(vor[0].find("NAME=[NNNN"), std::string::npos);
  // The 400-character name absorbs the whole cut: the line is exactly 258 characters and still
  // ends with the 21 characters "N] DME=[NO] MV=[0.00]", so the fields after the name are kept
  // intact.
  EXPECT_EQ(vor[0].substr(vor[0].size() - 21), "N] DME=[NO] MV=[0.00]");
}

TEST(SceneryReader, EveryNavaidLineFitsTheLoadersLine) {
  // Names of up to 259 characters each, one or two of them, on VOR and NDB records: every line
  // (without its CR LF) stays within 258 characters, and what fits of the names is kept.
  const std::string n200(200, 'A'), n259(259, 'B'), n40(40, 'C');
  ReadBack r = ReadCurrent(SceneryBytes(
      "bgl T.BGL\n"
      "vor ident=VA lat=1 lon=1 freq=113500000 region=UU airport=UUEE name=" + n259 + "\n"
      "vor ident=VB lat=1 lon=1 freq=113500000 region=UU name=" + n40 + " name=" + n259 + "\n"
      "vor ident=VC lat=-1.5 lon=-170.25 alt=-2 mv=-120.5 freq=113500000 name=" + n200 + "\n"
      "ndb ident=NA lat=1 lon=1 freq=368000 region=UU airport=UUEE name=" + n259 + "\n"
      "ndb ident=NB lat=1 lon=1 freq=368000 name=" + n40 + "\n"));
  EXPECT_EQ(r.counts[kVorFile], 3u);
  EXPECT_EQ(r.counts[kNdbFile], 2u);
  for (const std::string* file : {&r.vor(), &r.ndb()}) {
    for (std::string line : Lines(*file)) {
      // Lines end in CR LF, and the "\r" is removed before measuring because the 258 limit applies
      // to the text without its line end.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      EXPECT_LE(line.size(), 258u) << line;
      // Every line ending in ']' shows that the cut falls inside a name, never inside a later
      // field.
      EXPECT_EQ(line.back(), ']') << line;
    }
  }
  // VB's first name (40 characters) fits whole, and only the second is cut.
  EXPECT_NE(r.vor().find("NAME=[" + n40 + "] NAME=[BBB"), std::string::npos);  // the first whole
  EXPECT_NE(r.ndb().find("NAME=[" + n40 + "]\n"), std::string::npos);  // short enough: whole
}

// Records are written straight after those that wait in their file's text; when a sink gathers
// many of them, each record (its line limit, its names cut to the room left) must come out as it
// does when handed over alone.
TEST(SceneryReader, GatheredRecordsAreTheSameAsRecordsHandedOverAlone) {
  const std::string n259(259, 'B'), n40(40, 'C');
  const std::vector<uint8_t> bytes = SceneryBytes(
      "bgl T.BGL\n"
      "airport ident=UUEE lat=55.5 lon=37.25 alt=190 mv=8.25 name=SHEREMETYEVO city=MOSCOW\n"
      "runway surface=4 pn=7 pd=1 sn=25 sd=2 len=3550 wid=60 hdg=73.5 pf=3 lf=5\n"
      "vor ident=VA lat=1 lon=1 freq=113500000 region=UU airport=UUEE name=" + n259 + "\n"
      "vor ident=VB lat=1 lon=1 freq=113500000 region=UU name=" + n40 + " name=" + n259 + "\n"
      "ndb ident=NA lat=1 lon=1 freq=368000 region=UU airport=UUEE name=" + n259 + "\n"
      "ndb ident=NB lat=1 lon=1 freq=368000 name=" + n259 + "\n"
      "waypoint ident=WP01 lat=55 lon=37 type=1 region=UU\n"
      "waypoint ident=SUP01 lat=56 lon=38 type=2 region=UU airport=UUEE\n");
  const ReadBack alone = ReadCurrent(bytes);
  ReadBack gathered;
  SceneryOutput out{};
  for (int i = 0; i < kDatabaseFileCount; ++i) {
    out.files[i] = StringSink(&gathered.files[i]);
    // With gather at 1 MiB, the records of these small files wait in out.text instead of reaching
    // the strings, as the check below shows.
    out.files[i].gather = size_t{1} << 20;
  }
  // This reads the vector's bytes directly, without the exact-size copy that ReadCurrent makes.
  ReadSceneryFile(bytes.data(), bytes.size(), &out);
  for (int i = 0; i < kDatabaseFileCount; ++i) EXPECT_TRUE(gathered.files[i].empty()) << i;
  // The second read appends its records after the first file's records, which are still waiting.
  ReadSceneryFile(bytes.data(), bytes.size(), &out);  // a second file after the first's records
  // Handing over pushes every waiting record into its sink and leaves each file's waiting text
  // empty.
  HandOverAllRecords(&out);
  for (int i = 0; i < kDatabaseFileCount; ++i) {
    // Each file receives the lone reading twice over, and its count is doubled, so gathering
    // changed neither line limits nor name cuts.
    EXPECT_EQ(gathered.files[i], alone.files[i] + alone.files[i]) << i;
    EXPECT_EQ(out.counts[i], 2 * alone.counts[i]) << i;
    EXPECT_EQ(out.text[i].size, 0u) << i;
  }
}

}  // namespace
