/*
 * Checks that the loader turns the text of record files into the global `g_nav_db` tables.
 * `LoadRecordsFromBytes` and `LoadIsecFromBytes` parse bytes directly, and `LoadDatabase` reads a
 * sim folder. The trailer's count caps the number of records, a damaged line costs only its own
 * record, and two-line airports re-pair after junk. Records come out sorted by ident regardless of
 * case. `Trailer` and `WptLine` build the file text, and the `Loader` fixture unloads after each
 * test so no table carries into the next.
 */
#include "navdb/database_loader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "navdb/database.h"
#include "navdb/find.h"
#include "navdb/ident_order.h"
#include "navdb/runway_geometry.h"
#include "navdb/variation.h"
#include "core/settings.h"
#include "../../common/sim_folder.h"

namespace {

// Eight upper-case hex digits and CRLF, ten bytes in all: 4 gives "00000004\r\n" and 0x7FFFFFF
// gives "07FFFFFF\r\n".
std::string Trailer(unsigned count) {
  char t[16];
  std::snprintf(t, sizeof t, "%.8X\r\n", count);
  return t;
}

// `%f` writes six decimals, so a latitude of 1 appears as "1.000000".
std::string WptLine(const char* ident, double lat, double lon) {
  char line[200];
  std::snprintf(line, sizeof line,
                "Lon=[%f] Lat=[%f] ICAO_ID=[%s] REG_ID=[LK] APT_ID=[0] TYPE=[1] ROUTES=[0] "
                "SUB_TYPE=[WPT]\r\n",
                lon, lat, ident);
  return line;
}

class Loader : public ::testing::Test {
 protected:
  // `g_nav_db` is global, so without this each test would start from the previous test's tables.
  void TearDown() override { UnloadDatabase(); }
};

// The input order is delta, ALPHA, Charl, BRAVO. Folded to upper case they order as ALPHA, BRAVO,
// CHARL, DELTA, and each ident keeps its own case.
TEST_F(Loader, ReadsTheCountedRecordsAndSortsThemIgnoringCase) {
  std::string file = WptLine("delta", 1, 1) + WptLine("ALPHA", 2, 2) + WptLine("Charl", 3, 3) +
                     WptLine("BRAVO", 4, 4) + Trailer(4);
  ASSERT_EQ(LoadRecordsFromBytes(kIntersection, file.data(), file.size()), 4);
  ASSERT_EQ(g_nav_db.intersection_count, 4);
  const char* order[] = {"ALPHA", "BRAVO", "Charl", "delta"};
  for (int i = 0; i < 4; ++i) EXPECT_STREQ(g_nav_db.intersections[i].ident, order[i]);
}

// The sort key of an ident, worked out a word at a time, against the letter-by-letter rule:
// a..z folded, the bytes after the first NUL left out, other bytes as they are.
TEST(IdentOrder, FoldedKeysFollowTheLetterByLetterRule) {
  // Byte i lands at bits 56-8i, so the first character is the top byte and comparing keys as
  // numbers compares idents left to right. For example, "A" gives 0x41 << 56. The loop stops at
  // the first NUL, so bytes after it add nothing.
  auto reference = [](const char* ident) {
    uint64_t key = 0;
    for (int i = 0; i < kIdentSize && ident[i] != '\0'; ++i) {
      unsigned c = static_cast<unsigned char>(ident[i]);
      if (c >= 'a' && c <= 'z') c -= 32;
      key |= static_cast<uint64_t>(c) << (56 - 8 * i);
    }
    return key;
  };
  // Cases include the characters just outside a..z (the backquote and the opening brace), which
  // must not be folded, and non-NUL bytes placed after an early NUL.
  const char idents[][kIdentSize] = {
      "",      "A",     "az09Z", "`{@[~", "ZZZZZ", "\x80\xFF" "a\x7Fz", {'a', 0, 'b', 'c', 'd', 'e'},
      {'Q', 'r', 's', 0, '\xFF', 'x'}, {'\x01', '\x61', '\x7A', '\x7B', '\x60', 0}};
  for (const auto& ident : idents) {
    EXPECT_EQ(FoldedIdentKey(ident), reference(ident)) << ident;
  }
}

// The trailer count limits what is kept: a count of 1 keeps 1 record. A count larger than the
// lines present keeps only the 2 records that are there. A line cut short, an ident too long for
// the field, or a line too long to read is dropped, and its neighbours are kept.
TEST_F(Loader, BadFilesNeverGiveMoreThanTheirReadableRecords) {
  const std::string two = WptLine("AAA", 1, 1) + WptLine("BBB", 2, 2);
  struct Row {
    const char* name;
    std::string file;
    int kept;
  };
  const Row rows[] = {
      {"count smaller than the records", two + Trailer(1), 1},
      {"count larger than the records", two + Trailer(0x7FFFFFF), 2},
      // Without a trailer every line is a record line.
      {"no trailer", two, 2},
      {"a record line cut short",
       WptLine("AAA", 1, 1) + WptLine("BBB", 2, 2).substr(0, 60) + "\r\n" + Trailer(2), 1},
      {"an unreadable record between good ones",
       WptLine("AAA", 1, 1) + WptLine("TOOLONG", 2, 2) + WptLine("CCC", 3, 3) + Trailer(3), 2},
      {"a line longer than the reader's buffer",
       WptLine("AAA", 1, 1) + "Lon=[1] Lat=[1] ICAO_ID=[LONG] NOTE=[" + std::string(300, 'x') +
           "]\r\n" + Trailer(2),
       1},
      {"empty file", "", 0},
  };
  // Each load replaces the supplemental table, so checking `sup_count` shows the return value
  // matches what was stored.
  for (const Row& r : rows) {
    EXPECT_EQ(LoadRecordsFromBytes(kSupplemental, r.file.data(), r.file.size()), r.kept)
        << r.name;
    EXPECT_EQ(g_nav_db.sup_count, r.kept) << r.name;
  }
}

// Junk and empty lines do not use up the count: a + junk + b + c with a count of 3 keeps all
// three. Junk with only two records keeps 2, and a count of 2 still stops at two when three good
// records follow.
TEST_F(Loader, HandEditedFilesLoseOnlyTheDamagedRecords) {
  const std::string a = WptLine("AAA", 1, 1), b = WptLine("BBB", 2, 2), c = WptLine("CCC", 3, 3);
  struct Row {
    const char* name;
    std::string file;
    int kept;
  };
  const Row rows[] = {
      {"line breaks after the trailer", a + b + c + Trailer(3) + "\r\n\r\n", 3},
      {"blanks and a lone LF after the trailer", a + b + c + Trailer(3) + "   \n", 3},
      {"a junk line between records", a + "; edited by hand\r\n" + b + c + Trailer(3), 3},
      {"an empty line between records", a + "\r\n" + b + c + Trailer(3), 3},
      {"a junk line and a count one too large", a + "junk\r\n" + b + Trailer(3), 2},
      {"count smaller still bounds", a + "junk\r\n" + b + c + Trailer(2), 2},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(LoadRecordsFromBytes(kIntersection, r.file.data(), r.file.size()), r.kept)
        << r.name;
  }
}

// An airport is a first line (ident, position, Alt) followed by a second line (runways, COMS).
// When BBBB's second line is missing, CCCC's first line restarts the pairing and BBBB is dropped.
// A lone second line is skipped.
TEST_F(Loader, AirportPairsFallBackIntoStepAfterADamagedLine) {
  auto first = [](const char* ident, int lat) {
    return "Lon=[10.000000] Lat=[" + std::to_string(lat) + ".000000] Alt=[-3.353000] ICAO_ID=[" +
           ident + "] NAME=[N] CITY=[C] COUNTRY=[K] MV=[0.00]\r\n";
  };
  const std::string second = "COM1=[TYPE={1} FREQ={118100000}] RNWS=[0] COMS=[1]\r\n";
  const std::string a = first("AAAA", 1) + second, b = first("BBBB", 2) + second,
                    c = first("CCCC", 3) + second;
  struct Row {
    const char* name;
    std::string file;
    std::vector<std::string> idents;
  };
  const Row rows[] = {
      {"as written", a + b + c + Trailer(3), {"AAAA", "BBBB", "CCCC"}},
      {"a junk line between airports", a + "junk\r\n" + b + c + Trailer(3),
       {"AAAA", "BBBB", "CCCC"}},
      {"an empty line inside the file", a + b + "\r\n" + c + Trailer(3), {"AAAA", "BBBB", "CCCC"}},
      {"a second line lost", a + first("BBBB", 2) + c + Trailer(3), {"AAAA", "CCCC"}},
      {"a first line lost", a + second + c + Trailer(3), {"AAAA", "CCCC"}},
      {"line breaks after the trailer", a + b + c + Trailer(3) + "\r\n\r\n",
       {"AAAA", "BBBB", "CCCC"}},
  };
  for (const Row& r : rows) {
    const int32_t kept = LoadRecordsFromBytes(kAirport, r.file.data(), r.file.size());
    ASSERT_EQ(kept, static_cast<int32_t>(r.idents.size())) << r.name;
    for (int32_t i = 0; i < kept; ++i) {
      EXPECT_EQ(g_nav_db.airports[i].ident, r.idents[i]) << r.name;
      // Every kept airport has `com_count` 1 and the Alt of -3.353. This shows each first line got
      // its own second line rather than a shifted one.
      EXPECT_EQ(g_nav_db.airports[i].com_count, 1) << r.name;
      EXPECT_DOUBLE_EQ(g_nav_db.airports[i].elevation, -3.353) << r.name;
    }
  }
}

// ZZZZ is written first but sorts after AAAA, and its runway and COM items come from the second
// line.
TEST_F(Loader, AirportsTakeTwoLinesEach) {
  std::string file =
      "Lon=[37.000000] Lat=[55.000000] Alt=[190.000000] ICAO_ID=[ZZZZ] NAME=[Z] CITY=[C] "
      "COUNTRY=[N] MV=[0.00]\r\n"
      "RNW1=[SRF={HRD} rLat={55.000000} rLon={37.000000} PN={9} PD={1} SN={27} SD={2} "
      "LEN={3000.000000} WID={45.000000} HDG={90.000000} PF={0} LF={0}] "
      "COM1=[TYPE={1} FREQ={118100000}] RNWS=[1] COMS=[1]\r\n"
      "Lon=[10.000000] Lat=[50.000000] Alt=[1.000000] ICAO_ID=[AAAA] NAME=[A] CITY=[C] "
      "COUNTRY=[N] MV=[0.00]\r\n"
      "RNWS=[0] COMS=[0]\r\n" +
      Trailer(2);
  ASSERT_EQ(LoadRecordsFromBytes(kAirport, file.data(), file.size()), 2);
  EXPECT_STREQ(g_nav_db.airports[0].ident, "AAAA");
  EXPECT_EQ(g_nav_db.airports[0].runway_count, 0);
  EXPECT_STREQ(g_nav_db.airports[1].ident, "ZZZZ");
  ASSERT_EQ(g_nav_db.airports[1].runway_count, 1);
  // `diagram_extent` is checked only after `EnsureRunwayGeometry` has run on that airport.
  EnsureRunwayGeometry(&g_nav_db.airports[1]);
  EXPECT_NEAR(g_nav_db.airports[1].diagram_extent, 2 * 1.5 * 0.5399568, 0.01);
  EXPECT_EQ(g_nav_db.airports[1].coms[0].frequency, 118100000);
  // A count of three airports with only five lines reads two.
  std::string odd = file.substr(0, file.size() - 10) + "x\r\n" + Trailer(3);
  EXPECT_EQ(LoadRecordsFromBytes(kAirport, odd.data(), odd.size()), 2);
}

// Each line holds an ident, a latitude and a longitude, separated by spaces or tabs. The comment
// line, SHORT (no longitude), TOOLONG and the empty line are dropped. The last line is read
// without a line break. The three kept are sorted as ABCDE, LAST, TABS, with region, type and
// origin left empty or zero.
TEST_F(Loader, IsecTextWithAComment) {
  const std::string text =
      "; exported intersections\r\n"
      "ABCDE 55.5 37.25\r\n"
      "\tTABS\t-10.5\t-20.75\n"
      "SHORT 55.5\r\n"
      "TOOLONG 1 2\r\n"
      "\r\n"
      "LAST 1 2";  // no line break at the end
  ASSERT_EQ(LoadIsecFromBytes(text.data(), text.size()), 3);
  const PointRecord& a = g_nav_db.intersections[0];
  EXPECT_STREQ(a.ident, "ABCDE");
  EXPECT_DOUBLE_EQ(a.lat, 55.5);
  EXPECT_DOUBLE_EQ(a.lon, 37.25);
  EXPECT_STREQ(a.region, "");
  EXPECT_EQ(a.type, 0);
  EXPECT_EQ(a.origin, 0);
  EXPECT_STREQ(g_nav_db.intersections[1].ident, "LAST");
  EXPECT_STREQ(g_nav_db.intersections[2].ident, "TABS");
  EXPECT_DOUBLE_EQ(g_nav_db.intersections[2].lon, -20.75);
}

// Only the NDB and WPT files exist here. A successful `FindByIdent` shows that loading also builds
// the lookup.
TEST_F(Loader, LoadDatabaseReadsTheFolderAndTheExternalIntersectionsWhenAsked) {
  SimFolder sim;
  sim.Write("QXD_ORVANT/QXD_NDB.DAT",
            "Lon=[37.250000] Lat=[55.500000] ICAO_ID=[NF] Type=[1] REGION_ID=[UU] "
            "APT_ID=[0] FREQ=[00000350] NAME=[N]\r\n" +
                Trailer(1));
  sim.Write("QXD_ORVANT/QXD_WPT.DAT", WptLine("FILEA", 1, 1) + Trailer(1));
  sim.Write("QXD_ORVANT/isec.txt", "EXTA 1 1\r\nEXTB 2 2\r\n");
  // VOR, airport and supplemental files are missing: those kinds stay empty.
  ASSERT_TRUE(LoadDatabase(sim.root().c_str()));
  EXPECT_EQ(g_nav_db.ndb_count, 1);
  EXPECT_EQ(g_nav_db.vor_count, 0);
  EXPECT_EQ(g_nav_db.airport_count, 0);
  ASSERT_EQ(g_nav_db.intersection_count, 1);
  EXPECT_STREQ(g_nav_db.intersections[0].ident, "FILEA");
  ASSERT_NE(g_nav_db.users, nullptr);  // the user table exists even without users.dat
  int32_t count = 0;
  const int32_t* found = FindByIdent(kNdb, "NF", &count);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(count, 1);

  // `EXTINTDB=1` takes the intersections from isec.txt instead of QXD_WPT.DAT. Setting it back to
  // 0 and reloading restores FILEA, because each load replaces the whole database.
  sim.Write("qx_orlex.cnf", "[ORVANT]\r\nEXTINTDB=1\r\n");
  ASSERT_TRUE(LoadDatabase(sim.root().c_str()));
  ASSERT_EQ(g_nav_db.intersection_count, 2);
  EXPECT_STREQ(g_nav_db.intersections[0].ident, "EXTA");

  sim.Write("qx_orlex.cnf", "[ORVANT]\r\nEXTINTDB=0\r\n");
  ASSERT_TRUE(LoadDatabase(sim.root().c_str()));
  EXPECT_STREQ(g_nav_db.intersections[0].ident, "FILEA");
}

}  // namespace
