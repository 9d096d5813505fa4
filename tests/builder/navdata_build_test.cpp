// The database built from navigation data in the open text formats.
//
// The real 2013 cycle beside the checkout is built and loaded, and checked against numbers taken
// from the same files by an independent reading (a short script of its own over the gzip files,
// not the project's reader): records per kind, and for a table of real records every field the
// pages show. Then a table of hostile folders (truncated gzip, a line of 1 MB, fields out of
// range, unknown versions, an empty file, a folder where a file should be), the choice of the
// build by the settings file, and where the source of the database is kept.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "builder/navdata_build.h"
#include "builder/scenery_scan.h"
#include "common/build_folder.h"
#include "display/screen_buffer.h"
#include "navdb/database.h"
#include "navdb/database_loader.h"
#include "navdb/find.h"
#include "navdb/runway_geometry.h"
#include "runtime/runtime_reset.h"

namespace {

// Folder of the real cycle, given to the build as ORV_NAVDATA_CYCLE_DIR. The real-cycle test skips
// itself when nav.dat.gz is not there.
const std::filesystem::path kRealData = ORV_NAVDATA_CYCLE_DIR;

// A gzip stream of the text (zlib's gzip wrapper).
std::string Gzip(const std::string& text) {
  z_stream zs{};
  // A windowBits of 15 + 16 asks zlib for a gzip header and trailer around the deflate stream.
  deflateInit2(&zs, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  // deflateBound plus slack is room for the whole stream, so one deflate call with Z_FINISH writes
  // all of it, and total_out is then its length.
  std::string out(deflateBound(&zs, text.size()) + 64, '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  zs.avail_in = static_cast<uInt>(text.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

class NavdataBuildTest : public ::testing::Test {
 protected:
  // The screen lock is created once for the suite. SetUp resets the runtime state before each
  // test, and TearDown unloads whatever a test loaded, so a test that stops on a failed assertion
  // leaves nothing loaded for the next one.
  static void SetUpTestSuite() { CreateScreenLock(); }
  void SetUp() override { ResetRuntimeState(); }
  void TearDown() override { UnloadDatabase(); }

  // Writes files into a navigation data folder inside the simulator folder.
  std::string DataFolder(const std::vector<std::pair<std::string, std::string>>& files) {
    for (const auto& [name, bytes] : files) sim.Write("navdata/" + name, bytes);
    // Writing a file creates the folder on its own; this call makes the folder exist even for an
    // empty list, so the build sees a folder without files rather than no folder.
    std::filesystem::create_directories(sim.host() + "/navdata");
    return sim.host() + "/navdata";
  }

  BuildFolder sim;
};

// The record of a kind with this ident nearest to a position, or nullptr.
const Waypoint* Find(WaypointKind kind, const char* ident, double lat, double lon) {
  int32_t n = 0;
  const int32_t* list = FindByIdent(kind, ident, &n);
  const Waypoint* best = nullptr;
  double best_d = 1e9;
  for (int32_t i = 0; i < n; ++i) {
    const Waypoint* w = RecordAt(kind, list[i]);
    // Distance is the sum of the latitude and longitude differences in degrees, with no wrap at
    // the meridian. A wanted longitude must therefore be given on the record's own side: 180.0
    // does not reach a record at -180.0.
    double d = std::abs(w->lat - lat) + std::abs(w->lon - lon);
    if (d < best_d) {
      best_d = d;
      best = w;
    }
  }
  // Only a record within 0.001 degrees counts, which tells apart records that share an ident, such
  // as the three BNN VORs. With no such record, or with n of 0 where best_d stays 1e9, the result
  // is nullptr.
  return best_d < 0.001 ? best : nullptr;
}

// ---------------------------------------------------------------- the real cycle

struct RealRunway {
  const char* primary;
  const char* secondary;
  double end_lat, end_lon, far_lat, far_lon;  // the file's two ends
  double length_m;                            // their distance on the navigator's sphere
  int lights;  // edge lights (0..3) and centre-line lights (4), as the file gives them
};
// Expected values per airport, as the independent reading found them; lat and lon are compared
// with the built record within 1e-6 degrees.
struct RealAirport {
  const char* ident;
  double lat, lon;  // middle of the box around the runway ends
  double elevation_m;
  const char* name;
  std::vector<RealRunway> runways;  // longest first
  std::vector<std::pair<int, int>> coms;  // type, Hz, in file order
};

// Types: 1 ATIS, 3 UNICOM, 5 ground, 6 tower, 7 clearance, 8 approach, 9 departure.
const std::vector<RealAirport> kRealAirports = {
    {"EGLL", 51.470071, -0.461443, 25.2984, "LONDON HEATHROW",
     {{"09L", "27R", 51.47747035, -0.48962591, 51.4776752, -0.433261, 3903.1, 7},
      {"09R", "27L", 51.46477398, -0.48694615, 51.464952, -0.434078, 3661.9, 7}},
     {{1, 128070000}, {7, 121970000}, {5, 121900000}, {6, 124470000}, {8, 134970000}}},
    {"LKPR", 50.101817, 14.255373, 379.7808, "PRAHA - RUZYNE",
     {{"06", "24", 50.10182242, 14.22631691, 50.11593642, 14.27338391, 3704.8, 6},
      {"12", "30", 50.10800902, 14.24536148, 50.09049146, 14.28160162, 3236.2, 6},
      {"04", "22", 50.08769757, 14.26668812, 50.10290714, 14.28442862, 2112.0, 0}},
     {{1, 122150000}, {7, 120050000}, {5, 121900000}, {6, 118100000}, {6, 121500000},
      {8, 119000000}}},
    {"KJFK", 40.641208, -73.785789, 3.9624, "JOHN F KENNEDY INTL",
     {{"13R", "31L", 40.64836167, -73.81671471, 40.627911, -73.77159416, 4434.0, 7},
      {"04L", "22R", 40.62201778, -73.78558529, 40.64879083, -73.76466723, 3460.5, 7},
      {"13L", "31R", 40.6577648, -73.79023952, 40.64372612, -73.75927694, 3042.6, 7},
      {"04R", "22L", 40.62542555, -73.77034723, 40.64523583, -73.75486363, 2560.8, 7}},
     {{1, 128720000}, {3, 122950000}, {7, 135050000}, {5, 121650000}, {5, 121900000},
      {5, 125050000}, {6, 119100000}, {6, 123900000}, {8, 123700000}, {8, 126800000},
      {8, 127400000}, {8, 132400000}, {9, 123700000}, {9, 124750000}, {9, 134350000},
      {9, 135900000}}},
};

struct RealVor {
  const char* ident;
  double lat, lon;
  int hz;
  int type;  // 1 T, 2 L, 3 H from the service range
  double variation;
  const char* name;
};
// The three BNN entries share one ident, so these rows check that Find reaches each by its
// position and that none was merged or dropped.
const RealVor kRealVors[] = {
    {"DPK", 40.79175, -73.30366667, 117700000, 2, -12.0, "DEER PARK VOR-DME"},
    {"OKL", 50.096478, 14.262808, 112600000, 3, 2.4, "PRAHA VOR-DME"},
    {"BNN", 51.726111, -0.549722, 113750000, 3, -4.0, "BOVINGDON VOR-DME"},
    {"BNN", 65.457053, 12.214342, 115300000, 3, 0.0, "BRONNOY VOR-DME"},
    {"BNN", 21.984589, 100.752444, 116300000, 3, 0.0, "XISHUANGBANNA VOR-DME"},
};

struct RealNdb {
  const char* ident;
  double lat, lon;
  int hz;
  const char* name;
};
// Stations near the 180th meridian and at high northern and southern latitudes, where a wrong sign
// or a wrapped longitude would put them out of Find's reach.
const RealNdb kRealNdbs[] = {
    {"MT", -16.688333, -179.880556, 296000, "MATEI NDB"},
    {"BE", 63.033056, 179.302778, 640000, "BERINGOVSKIY NDB"},
    {"LT", 82.525833, -62.211389, 305000, "ALERT NDB"},
    {"IRJ", -62.199444, -58.961389, 360000, "ISLA REY JORGE NDB"},
    {"NHG", -64.774444, -64.069444, 1600000, "PALMER STATION NDB"},
};

struct RealFix {
  const char* ident;
  double lat, lon;
};
// Fixes on the pole and on the meridian at exactly 180.0, compared with exact equality further
// down.
const RealFix kRealFixes[] = {
    {"NPOLE", 90.0, 0.0}, {"DEVID", 89.0, -167.026667}, {"DEKMO", 88.866944, -141.0},
    {"ATOLL", -17.445, 180.0}, {"44SYA", 54.766666, 180.0}, {"AYKA", -8.506278, 151.080944},
};

TEST_F(NavdataBuildTest, RealCycleMatchesAnIndependentReadingOfTheFiles) {
  if (!std::filesystem::exists(kRealData / "nav.dat.gz")) GTEST_SKIP() << "no " << kRealData;
  NavdataBuildReport report;
  ASSERT_EQ(BuildNavdataDatabase(sim.root().c_str(), kRealData.string().c_str(), &report,
                                 nullptr, nullptr),
            kNavdataBuilt);
  // Each file in the report must have a known version, be undamaged and carry the cycle "2013.10".
  for (const NavdataFileReport& f : report.files) {
    EXPECT_TRUE(f.version_known);
    EXPECT_FALSE(f.damaged);
    EXPECT_STREQ(f.cycle, "2013.10");
  }
  // The hostile headers below use these same versions: 1000, 810 and 600.
  EXPECT_EQ(report.files[kNavdataAirports].version, 1000);
  EXPECT_EQ(report.files[kNavdataNavaids].version, 810);
  EXPECT_EQ(report.files[kNavdataFixes].version, 600);
  EXPECT_FALSE(report.variation_from_grid);  // no simulator scenery here: the files' variation

  // Loads the files the build has just written under the test's folder. The counts below are
  // therefore what the loader accepted, not what the builder tallied.
  ASSERT_TRUE(LoadDatabase(sim.root().c_str()));
  // Counted by the independent reading.
  EXPECT_EQ(KindCount(kAirport), 1351);
  EXPECT_EQ(KindCount(kVor), 3720);
  EXPECT_EQ(KindCount(kNdb), 7097);
  EXPECT_EQ(KindCount(kIntersection), 119614);
  EXPECT_EQ(KindCount(kSupplemental), 0);
  EXPECT_EQ(report.tally.skipped[kSkipUnknownRow], 0u);
  EXPECT_EQ(report.tally.skipped[kSkipDamagedLine], 0u);

  for (const RealAirport& want : kRealAirports) {
    SCOPED_TRACE(want.ident);
    // Find returns a plain Waypoint; the cast relies on kAirport records being AirportRecord.
    auto* a = static_cast<const AirportRecord*>(Find(kAirport, want.ident, want.lat, want.lon));
    ASSERT_NE(a, nullptr);
    EXPECT_NEAR(a->lat, want.lat, 1e-6);
    EXPECT_NEAR(a->lon, want.lon, 1e-6);
    EXPECT_NEAR(a->elevation, want.elevation_m, 1e-6);
    EXPECT_STREQ(a->name, want.name);
    ASSERT_EQ(a->runway_count, static_cast<int32_t>(want.runways.size()));
    EnsureRunwayGeometry(a);
    for (size_t i = 0; i < want.runways.size(); ++i) {
      const RealRunway& w = want.runways[i];
      const RunwayRecord& r = a->runways[i];
      SCOPED_TRACE(w.primary);
      EXPECT_STREQ(r.primary_label, w.primary);
      EXPECT_STREQ(r.secondary_label, w.secondary);
      // Length must match within 0.1 m; the ends below match within 2e-6 degrees, about 0.2 m of
      // latitude.
      EXPECT_NEAR(r.length, w.length_m, 0.1);
      // The loader puts the ends back from centre, length and heading: where the file has them.
      EXPECT_NEAR(r.end_lat, w.end_lat, 2e-6);
      EXPECT_NEAR(r.end_lon, w.end_lon, 2e-6);
      EXPECT_NEAR(r.far_lat, w.far_lat, 2e-6);
      EXPECT_NEAR(r.far_lon, w.far_lon, 2e-6);
      EXPECT_EQ(r.light_flags, w.lights);
    }
    ASSERT_EQ(a->com_count, static_cast<int32_t>(want.coms.size()));
    for (size_t i = 0; i < want.coms.size(); ++i) {
      EXPECT_EQ(a->coms[i].type, want.coms[i].first) << i;
      EXPECT_EQ(a->coms[i].frequency, want.coms[i].second) << i;
    }
  }
  for (const RealVor& want : kRealVors) {
    SCOPED_TRACE(want.name);
    auto* v = static_cast<const VorRecord*>(Find(kVor, want.ident, want.lat, want.lon));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->frequency, want.hz);
    EXPECT_EQ(v->type, want.type);
    // Every listed VOR is a VOR-DME, so each must report a DME.
    EXPECT_EQ(v->has_dme, 1);
    EXPECT_NEAR(v->variation, want.variation, 1e-9);
    EXPECT_STREQ(v->name, want.name);
  }
  for (const RealNdb& want : kRealNdbs) {
    SCOPED_TRACE(want.name);
    auto* n = static_cast<const NdbRecord*>(Find(kNdb, want.ident, want.lat, want.lon));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->frequency, want.hz);
    EXPECT_STREQ(n->name, want.name);
    EXPECT_STREQ(n->airport, "0");
  }
  for (const RealFix& want : kRealFixes) {
    SCOPED_TRACE(want.ident);
    auto* p = static_cast<const PointRecord*>(Find(kIntersection, want.ident, want.lat, want.lon));
    ASSERT_NE(p, nullptr);
    // Exact equality: a fix's coordinates must come through build and load unchanged, 90.0 and
    // 180.0 included.
    EXPECT_EQ(p->lat, want.lat);
    EXPECT_EQ(p->lon, want.lon);
    EXPECT_EQ(p->origin, 2);  // a named intersection
  }
}

// ---------------------------------------------------------------- hostile folders

const std::string kNavHeader = "I\n810 Version - data cycle 1310, build 1\n\n";
// Each header gives a version the real cycle also has. The navaid header's "data cycle 1310" is
// what the settings test later reads back as the database source's cycle.
const std::string kFixHeader = "I\n600 Version - data cycle 1310\n\n";
const std::string kAptHeader = "I\n1000 Version - data cycle 1310\n\n";

// Valid rows, one of each kind.
const std::string kNdbRow = "2  50.0 14.0 1000 396 50 0.0 PR PRAHA NDB\n";
const std::string kVorRow = "3  50.1 14.2 1200 11260 100 2.4 OKL PRAHA VOR-DME\n";
const std::string kFixRow = " 50.5 14.5 ABLOV\n";
// One airport, LKXX, with a runway of two ends and one tower row. The hostile cases put bad rows
// before and after it, so the sound ones must still count.
const std::string kAirportRows =
    "1 1000 1 0 LKXX Test Field\n"
    "100 45.00 1 0 0.25 0 2 1 06 50.00 14.00 0 0 3 0 0 0 24 50.01 14.01 0 0 3 0 0 0\n"
    "54 11810 TWR\n";

// One hostile folder: the files written into the navdata folder, the expected result and the
// expected tallies per kind. skipped lists only the reasons that are checked, each with its count.
// nav_damaged marks a cut navaid file, whose NDB count is bounded rather than exact.
struct HostileCase {
  const char* what;
  std::vector<std::pair<std::string, std::string>> files;
  NavdataBuildResult result;
  uint32_t airports, vors, ndbs, intersections;
  std::vector<std::pair<NavdataSkip, uint32_t>> skipped;
  bool nav_damaged = false;
};

std::vector<HostileCase> HostileCases() {
  // Builds 4000 NDB rows, each with its own ident N0 to N3999 and its own position, ended by 99.
  // gz is their whole gzip stream, and the first case keeps only the first half of it.
  std::string many_ndbs = kNavHeader;
  for (int i = 0; i < 4000; ++i) {
    char row[96];
    std::snprintf(row, sizeof row, "2 %.6f %.6f 0 %d 25 0.0 N%d NDB %d\n", 40 + i * 0.001,
                  10 + i * 0.001, 200 + i % 300, i % 1000, i);
    many_ndbs += row;
  }
  many_ndbs += "99\n";
  const std::string gz = Gzip(many_ndbs);
  // 1 << 20 is 1048576 characters, the 1 MB line.
  const std::string long_line(1 << 20, 'A');
  // In "every field out of range", the 12 skips are six navaid rows (three NDB, three VOR), two
  // fix rows and four airport-file rows (the airport LKHI, the runway at latitude 95.0 and two
  // tower rows). That leaves one record of each kind.
  return {
      {"truncated gzip keeps the lines before the cut",
       {{"nav.dat.gz", gz.substr(0, gz.size() / 2)}},
       kNavdataBuilt, 0, 0, 0, 0, {}, true},
      {"a whole gzip file reads like the plain one",
       {{"nav.dat.gz", gz}}, kNavdataBuilt, 0, 0, 4000, 0, {}},
      {"a line of 1 MB is passed over, its neighbours kept",
       {{"fix.dat", kFixHeader + kFixRow + long_line + "\n" + " 51 15 BALTU\n99\n"}},
       kNavdataBuilt, 0, 0, 0, 2, {{kSkipLongLine, 1}}},
      {"every field out of range",
       {{"nav.dat", kNavHeader + kNdbRow + "2 91.0 14 0 396 50 0 PR X\n" +
                        "2 50 14 0 5000 50 0 PR X\n" + "2 50 14 0 1000000000000000 50 0 PR X\n" +
                        "3 50 181.0 0 11260 100 0 OKL X\n" +
                        "3 50 14 0 9900 100 0 OKL X\n" + "3 50 14 99999 11260 100 0 OKL X\n" +
                        kVorRow + "99\n"},
        {"fix.dat", kFixHeader + " -90.5 10 ABCDE\n 10 -180.5 ABCDE\n" + kFixRow},
        {"apt.dat", kAptHeader + "1 40000 1 0 LKHI High\n" + kAirportRows +
                        "100 45 1 0 0 0 2 1 06 95.0 14 0 0 3 0 0 0 24 50 14 0 0 3 0 0 0\n"
                        "54 5000 TWR\n54 11810000000000000 TWR\n99\n"}},
       kNavdataBuilt, 1, 1, 1, 1, {{kSkipOutOfRange, 12}}},
      {"unknown versions are not read; what is sound is kept",
       {{"apt.dat", "I\n1200 Version - data cycle 1310\n" + kAirportRows + "99\n"},
        {"nav.dat", kNavHeader + kNdbRow + "99\n"}},
       kNavdataBuilt, 0, 0, 1, 0, {}},
      {"an empty file and nothing else", {{"fix.dat", ""}}, kNavdataNoFiles, 0, 0, 0, 0, {}},
      {"unknown rows, damaged lines and unusable idents are counted",
       {{"nav.dat", kNavHeader + "777 1 2 3\n" + "2 fifty 14 0 396 50 0 PR X\n" + "3 50 14\n" +
                        "2 50 14 0 396 50 0 TOOLONG X\n" + kNdbRow + "4 50 14 0 10950 18 63 IPR KX 24 ILS\n"},
        {"fix.dat", kFixHeader + " 50 14 A\n 50 14 0ABC\n 50 14 AB-C\n 50 14\n" + kFixRow},
        {"apt.dat", kAptHeader + "100 45 1 0 0 0 2 1 06 50 14 0 0 3 0 0 0 24 50 14 0 0 3 0 0 0\n" +
                        kAirportRows + "100 45 1 0\n110 2 0.25 0 Taxi\n1 x 1 0 LKBB Bad\n" +
                        "17 0 0 0 LKHP Heliport\n99\n"}},
       kNavdataBuilt, 1, 0, 1, 1,
       {{kSkipUnknownRow, 1}, {kSkipDamagedLine, 6}, {kSkipUnusableIdent, 4},
        {kSkipNotUsed, 2}, {kSkipNoPosition, 1}}},
      {"CR line ends and a last line without a line break",
       {{"fix.dat", "I\r600 Version\r" + kFixRow.substr(0, kFixRow.size() - 1) + "\r 51 15 BALTU"}},
       kNavdataBuilt, 0, 0, 0, 2, {}},
  };
}

TEST_F(NavdataBuildTest, HostileFilesAreReadAsFarAsTheyAreSound) {
  for (const HostileCase& c : HostileCases()) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty navdata folder, so files from an earlier case do not join it.
    std::filesystem::remove_all(sim.host() + "/navdata");
    const std::string folder = DataFolder(c.files);
    NavdataBuildReport r;
    ASSERT_EQ(BuildNavdataDatabase(sim.root().c_str(), folder.c_str(), &r, nullptr, nullptr),
              c.result);
    EXPECT_EQ(r.tally.airports, c.airports);
    EXPECT_EQ(r.tally.vors, c.vors);
    // A cut gzip stream leaves an NDB count that depends on where it breaks, so that count is
    // checked only by the bounds below.
    if (!c.nav_damaged) EXPECT_EQ(r.tally.ndbs, c.ndbs);
    EXPECT_EQ(r.tally.intersections, c.intersections);
    for (auto [why, n] : c.skipped) EXPECT_EQ(r.tally.skipped[why], n) << NavdataSkipName(why);
    EXPECT_EQ(r.files[kNavdataNavaids].damaged, c.nav_damaged);
    if (c.nav_damaged) {
      EXPECT_GT(r.tally.ndbs, 100u);
      EXPECT_LT(r.tally.ndbs, 4000u);
    }
    if (c.result == kNavdataBuilt) {
      // The files the loader reads end with their record counts.
      ASSERT_TRUE(LoadDatabase(sim.root().c_str()));
      // The loader's NDB count must equal the build's own tally for the same case.
      EXPECT_EQ(KindCount(kNdb), static_cast<int32_t>(r.tally.ndbs));
      EXPECT_EQ(KindCount(kIntersection), static_cast<int32_t>(c.intersections));
      UnloadDatabase();
    }
  }
}

TEST_F(NavdataBuildTest, UnknownVersionAndMissingFolderAreRefused) {
  NavdataBuildReport r;
  // An unknown version alone: nothing written, the old files stay.
  sim.Write("QXD_ORVANT/QXD_NDB.DAT", "old");
  // Version 1200 is unknown, so the build writes nothing and returns kNavdataNoFiles. It still
  // reports the file as found, with its version read.
  std::string folder = DataFolder({{"apt.dat", "I\n1200 Version\n" + kAirportRows}});
  EXPECT_EQ(BuildNavdataDatabase(sim.root().c_str(), folder.c_str(), &r, nullptr, nullptr),
            kNavdataNoFiles);
  EXPECT_TRUE(r.files[kNavdataAirports].found);
  EXPECT_FALSE(r.files[kNavdataAirports].version_known);
  EXPECT_EQ(r.files[kNavdataAirports].version, 1200);
  EXPECT_EQ(sim.Database("QXD_NDB.DAT"), "old");
  // A folder where a file is looked for is no file; a file given as the folder is no folder.
  std::filesystem::create_directories(sim.host() + "/navdata/nav.dat");
  // With apt.dat removed, the only entry left is a folder named nav.dat, so no file is found and
  // the navaid file is reported as not found.
  std::filesystem::remove(sim.host() + "/navdata/apt.dat");
  EXPECT_EQ(BuildNavdataDatabase(sim.root().c_str(), folder.c_str(), &r, nullptr, nullptr),
            kNavdataNoFiles);
  EXPECT_FALSE(r.files[kNavdataNavaids].found);
  sim.Write("plain.txt", "x");
  // A path to a regular file and a path to nothing both give kNavdataFolderMissing.
  EXPECT_EQ(BuildNavdataDatabase(sim.root().c_str(), (sim.host() + "/plain.txt").c_str(), &r,
                                 nullptr, nullptr),
            kNavdataFolderMissing);
  EXPECT_EQ(BuildNavdataDatabase(sim.root().c_str(), (sim.host() + "/none").c_str(), &r, nullptr,
                                 nullptr),
            kNavdataFolderMissing);
  // The previous database is still unchanged after all four refused builds.
  EXPECT_EQ(sim.Database("QXD_NDB.DAT"), "old");
}

// An airport across the 180th meridian has its position there, not on the far side.
TEST_F(NavdataBuildTest, AirportOnTheAntimeridianKeepsItsPosition) {
  // The runway ends at 179.995 and -179.995 lie 0.01 degrees apart across the meridian, not 359.99
  // degrees the long way round.
  std::string folder = DataFolder({{"apt.dat", kAptHeader + "1 10 1 0 NZXX Date Line\n"
      "100 45 1 0 0 0 2 1 09 -17.0 179.995 0 0 3 0 0 0 27 -17.0 -179.995 0 0 3 0 0 0\n99\n"}});
  ASSERT_EQ(BuildNavdataDatabase(sim.root().c_str(), folder.c_str(), nullptr, nullptr, nullptr),
            kNavdataBuilt);
  ASSERT_TRUE(LoadDatabase(sim.root().c_str()));
  ASSERT_EQ(KindCount(kAirport), 1);
  auto* a = static_cast<const AirportRecord*>(RecordAt(kAirport, 0));
  // Either sign of 180 is accepted for the airport's middle.
  EXPECT_NEAR(std::abs(a->lon), 180.0, 1e-6);
  ASSERT_EQ(a->runway_count, 1);
  EnsureRunwayGeometry(a);
  // The expected length is 0.01 degrees of longitude at latitude 17 with the formula's
  // 6370144.8204 m radius. That gives about 1111.8 m times cos 17, near 1063 m, within 2 m; a
  // runway measured the long way round would be far longer.
  EXPECT_NEAR(a->runways[0].length, 2 * 0.005 * 6370144.8204 * M_PI / 180 * std::cos(17 * M_PI / 180), 2.0);
  EXPECT_NEAR(std::abs(a->runways[0].end_lon), 179.995, 1e-6);
  EXPECT_NEAR(std::abs(a->runways[0].far_lon), 179.995, 1e-6);
  EXPECT_LT(a->runways[0].end_lon * a->runways[0].far_lon, 0);  // one end each side
}

// ---------------------------------------------------------------- the build in the navigator

TEST_F(NavdataBuildTest, SettingsChooseTheNavdataFolderAndTheSourceIsKept) {
  // The navdata file holds one NDB and the VOR OKL. The NAVDATA key in [ORVANT] makes sim.Build,
  // the navigator's own build, read this folder instead of the scenery.
  std::string folder = DataFolder({{"nav.dat", kNavHeader + kNdbRow + kVorRow + "99\n"}});
  sim.Write("qx_orlex.cnf", "[ORVANT]\r\nNAVDATA=" + folder + "\r\n");
  std::vector<std::string> rows;
  ASSERT_TRUE(sim.Build(&rows));
  ASSERT_FALSE(rows.empty());
  // The progress row still starts at 0 percent, as in the scenery build.
  EXPECT_EQ(rows.front(), "   0 PERCENT COMPLETE  ");
  DatabaseSource source;
  ASSERT_TRUE(ReadDatabaseSource(&source));
  EXPECT_STREQ(source.kind, "NAVDATA");
  // The cycle is "1310", as the header's "data cycle 1310" gives it.
  EXPECT_STREQ(source.cycle, "1310");
  EXPECT_NE(sim.Database("QXD_VOR.DAT").find("ICAO_ID=[OKL]"), std::string::npos);

  // Without the key the scenery is read again, and the source goes with the navdata files.
  sim.Write("qx_orlex.cnf", "[ORVANT]\r\n");
  ASSERT_TRUE(sim.Build());
  // With the key gone and no scenery listed here, the rebuilt VOR file lacks OKL and no navdata
  // source is recorded.
  EXPECT_FALSE(ReadDatabaseSource(&source));
  EXPECT_EQ(sim.Database("QXD_VOR.DAT").find("OKL"), std::string::npos);
}

}  // namespace
