// A generated world loaded by the database loader, checked against a straightforward reading of
// the same files: every field looked up on its own with ReadField, the runway ends and offsets
// from DestinationPoint, InitialBearing and GreatCircleDistanceKm as they stand, the arrays
// ordered by a plain stable sort. Numbers must agree to the bit; the loader's shortcuts (one
// pass over a line's fields, plain decimals without the general number parser, shared sines
// and cosines, radix ordering, the index build in one sweep) may change no result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../common/temp_folder.h"
#include "guidance/nav_math.h"
#include "navdb/cell_grid.h"
#include "navdb/database.h"
#include "navdb/database_loader.h"
#include "navdb/field_reader.h"
#include "navdb/ident_map.h"
#include "navdb/index_build.h"
#include "navdb/packed_ident.h"
#include "navdb/runway_geometry.h"
#include "navdb/text_lines.h"
#include "world_data.h"

namespace {

// Equal to the bit (a NaN or the sign of a zero counts).
bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
// The float overload serves the runway length and heading, which the records hold as float; like
// the double one, it tells +0 from -0 and counts two NaNs with the same bits as equal.
bool Same(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// An 80-byte buffer, zero-filled so it starts as an empty string, lets Field hand back a C string
// by value; every size passed to Field must stay within these 80 bytes.
struct Text {
  char text[80] = {};
};

// Reads the value between open and close that follows key, through ReadFieldText, into a fresh
// Text of at most size bytes; top-level fields use the default brackets, while runway and COM
// items pass '{' and '}'.
Text Field(std::string_view line, const char* key, size_t size, char open = '[', char close = ']') {
  Text t;
  ReadFieldText(line, key, t.text, size, open, close);
  return t;
}
// Numbers through the C library's conversion, independent of the loader's number reader.
double Number(std::string_view line, const char* key, char open = '[', char close = ']') {
  std::string_view value;
  // An absent key reads as 0; a present value is copied into a std::string because a string_view
  // need not end in a terminator, and strtod gives 0 when no number starts the text, so "x1" also
  // reads as 0.
  if (!FieldValue(line, key, &value, open, close)) return 0;
  return std::strtod(std::string(value).c_str(), nullptr);
}
int32_t Integer(std::string_view line, const char* key, char open = '[', char close = ']') {
  // Goes through the double and truncates toward zero: "2.9" gives 2 and "-1.5" gives -1.
  return static_cast<int32_t>(Number(line, key, open, close));
}

// Each byte is widened through unsigned char before toupper, since a negative char value is not a
// valid argument to it.
std::string Upper(const char* s) {
  std::string u(s);
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

// Stable sort on the upper-cased ident, so idents that differ only in case, or are equal, keep
// their file order: "abc" and "ABC" compare equal here and stay as read.
template <typename Record>
void SortByIdentReference(std::vector<Record>* records) {
  std::stable_sort(records->begin(), records->end(), [](const Record& a, const Record& b) {
    return Upper(a.ident) < Upper(b.ident);
  });
}

// Splits the bytes with LinesOf and NextLine and drops the final line as the trailer; the views
// point into bytes, so the caller's vector must outlive them.
std::vector<std::string_view> Lines(const std::vector<char>& bytes) {
  std::vector<std::string_view> lines;
  LineCursor cursor = LinesOf(bytes.data(), bytes.size());
  std::string_view line;
  while (NextLine(&cursor, &line)) lines.push_back(line);
  if (!lines.empty()) lines.pop_back();  // the trailer
  return lines;
}

std::string Name22(std::string_view line, const char* key) {
  // Reads at most 23 bytes, 22 characters and the terminator, and keeps the first 22.
  return std::string(Field(line, key, 23).text).substr(0, 22);
}

// The fields a point record is checked on, read independently; origin is 1 or 2 from SUB_TYPE for
// intersections, or else the value passed in.
struct RefPoint {
  char ident[6];
  double lon, lat;
  std::string region, airport;
  int32_t type, routes, origin;
};

// An airport's header fields, its runways in longest-first order, its COMs in file order, and
// extent, which is twice the largest end offset.
struct RefAirport {
  char ident[6];
  double lon, lat, elevation, extent;
  std::string name, city, country;
  std::vector<RunwayRecord> runways;
  std::vector<ComRecord> coms;
};

// Takes the bearing and great-circle distance from the airport to the point and scales the
// distance by the first constant. It then splits the result into x from the sine and y from the
// cosine of the bearing scaled by the second constant; the loader's shared sines and cosines must
// reproduce these exact bits.
void OffsetReference(double alat, double alon, double lat, double lon, double* x, double* y) {
  double b = InitialBearing(alat, alon, lat, lon, 0.0);
  double d = GreatCircleDistanceKm(alat, alon, lat, lon) * 0.5399568040118174;
  *x = d * std::sin(b * 0.01745329237161969);
  *y = d * std::cos(b * 0.01745329237161969);
}

RefAirport AirportReference(std::string_view first, std::string_view second) {
  // first is the airport's header line and second its details line; every runway's ends, offsets,
  // slope and labels are worked out here the plain way for comparison.
  RefAirport a{};
  std::snprintf(a.ident, sizeof a.ident, "%s", Field(first, "ICAO_ID=", 6).text);
  a.lon = Number(first, "Lon=");
  a.lat = Number(first, "Lat=");
  a.elevation = Number(first, "Alt=");
  a.name = Name22(first, "NAME=");
  a.city = Field(first, "CITY=", 72).text;
  a.country = Field(first, "COUNTRY=", 72).text;
  double extent = 0;
  // Runway numbers run from 1 to the RNWS count; a zero, negative or missing count gives no
  // runways, and a number with no item is skipped.
  for (int n = 1; n <= Integer(second, "RNWS="); ++n) {
    char key[16];
    std::snprintf(key, sizeof key, "RNW%d=", n);
    std::string_view item;
    if (!FieldValue(second, key, &item)) continue;
    RunwayRecord r{};
    double clat = Number(item, "rLat=", '{', '}'), clon = Number(item, "rLon=", '{', '}');
    r.heading = static_cast<float>(Number(item, "HDG=", '{', '}'));
    r.length = static_cast<float>(Number(item, "LEN=", '{', '}'));
    // Only the low five flag bits are kept: LF={255} becomes 0x1F.
    r.light_flags = static_cast<uint8_t>(Integer(item, "LF=", '{', '}') & 0x1F);
    r.pattern_flags = static_cast<uint8_t>(Integer(item, "PF=", '{', '}'));
    r.primary_number = static_cast<uint8_t>(Integer(item, "PN=", '{', '}'));
    r.primary_designator = static_cast<uint8_t>(Integer(item, "PD=", '{', '}'));
    r.secondary_number = static_cast<uint8_t>(Integer(item, "SN=", '{', '}'));
    r.secondary_designator = static_cast<uint8_t>(Integer(item, "SD=", '{', '}'));
    // half is the length times 0.0005: a length of 3500 gives 1.75, the distance from the centre
    // to each end passed to DestinationPoint.
    double half = static_cast<double>(r.length) * 0.0005;
    // The reverse heading wraps once past 360: a heading of 200 gives 380 and then 20, while 180
    // gives exactly 360, which is kept.
    double back = r.heading + 180.0;
    if (back > 360.0) back -= 360.0;
    // The far end lies along the heading from the centre and the end point along the reverse
    // heading; x1,y1 come from the end point and x2,y2 from the far end.
    DestinationPoint(clat, clon, half, r.heading, &r.far_lat, &r.far_lon);
    DestinationPoint(clat, clon, half, back, &r.end_lat, &r.end_lon);
    OffsetReference(a.lat, a.lon, r.end_lat, r.end_lon, &r.x1, &r.y1);
    OffsetReference(a.lat, a.lon, r.far_lat, r.far_lon, &r.x2, &r.y2);
    // A runway whose ends share the same x gets the fixed large slope instead of a division by
    // zero; either way, the intercept then follows from the first end.
    r.slope = r.x2 != r.x1 ? (r.y2 - r.y1) / (r.x2 - r.x1) : 129639999.8664856;
    r.intercept = r.y1 - r.x1 * r.slope;
    // Designator 0 adds nothing, 1 adds L, 2 adds R, and anything above 2 adds nothing; %02d pads
    // the number, so 9 with designator 1 becomes "09L" and 27 with 2 becomes "27R", and the
    // four-byte label holds at most three characters.
    const char* letters[] = {"", "L", "R"};
    std::snprintf(r.primary_label, 4, "%02d%s", r.primary_number,
                  r.primary_designator <= 2 ? letters[r.primary_designator] : "");
    std::snprintf(r.secondary_label, 4, "%02d%s", r.secondary_number,
                  r.secondary_designator <= 2 ? letters[r.secondary_designator] : "");
    // Tracks the largest absolute coordinate of either end over all runways; it is doubled into
    // the extent once every runway is in.
    extent = std::max({extent, std::fabs(r.x1), std::fabs(r.x2), std::fabs(r.y1), std::fabs(r.y2)});
    a.runways.push_back(r);
  }
  // Longest first; the stable sort keeps runways of equal length in file order.
  std::stable_sort(a.runways.begin(), a.runways.end(),
                   [](const RunwayRecord& x, const RunwayRecord& y) { return x.length > y.length; });
  a.extent = 2.0 * extent;
  // COMs keep file order and are not sorted; as with runways, a number without an item is skipped.
  for (int n = 1; n <= Integer(second, "COMS="); ++n) {
    char key[16];
    std::snprintf(key, sizeof key, "COM%d=", n);
    std::string_view item;
    if (!FieldValue(second, key, &item)) continue;
    a.coms.push_back(ComRecord{Integer(item, "FREQ=", '{', '}'), Integer(item, "TYPE=", '{', '}')});
  }
  return a;
}

RefPoint PointReference(std::string_view line, int origin) {
  RefPoint p{};
  std::snprintf(p.ident, sizeof p.ident, "%s", Field(line, "ICAO_ID=", 6).text);
  p.lon = Number(line, "Lon=");
  p.lat = Number(line, "Lat=");
  p.region = Field(line, "REG_ID=", 6).text;
  p.airport = Field(line, "APT_ID=", 6).text;
  p.type = Integer(line, "TYPE=");
  p.routes = Integer(line, "ROUTES=");
  // A negative origin gives 2 when SUB_TYPE reads "WPT" in any case and 1 otherwise, absent field
  // included; any other origin is used as given.
  p.origin = origin < 0 ? (Upper(Field(line, "SUB_TYPE=", 6).text) == "WPT" ? 2 : 1) : origin;
  return p;
}

// The world is written once for the suite into its own folder; each test loads only the kinds it
// checks, and TearDown unloads the database so no records carry into the next test.
class LoadedWorld : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A folder of its own: CTest runs each test of the suite as a separate process, in parallel.
    temp_ = new TempFolder("orv_loaded_world_");
    // Both suite pointers are raw, owned by the suite and deleted in TearDownTestSuite.
    folder_ = new std::string(temp_->str());
    std::string error;
    // WriteWorld reports a failure through error, which the assertion message shows.
    ASSERT_TRUE(WriteWorld(*folder_, 20240611, 0.02, &error)) << error;
  }
  static void TearDownTestSuite() {
    delete folder_;
    delete temp_;
  }
  void TearDown() override { UnloadDatabase(); }

  // Reads a whole file from the world's QXD_ORVANT folder; a file that cannot be opened gives an
  // empty vector.
  static std::vector<char> Bytes(const char* file) {
    std::ifstream in(*folder_ + "/QXD_ORVANT/" + file, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
  }
  // Loads one kind and checks that every counted record was kept.
  static std::vector<std::string_view> Load(WaypointKind kind, const char* file,
                                            std::vector<char>* bytes,
                                            RecordPlaces* places = nullptr) {
    *bytes = Bytes(file);
    std::vector<std::string_view> lines = Lines(*bytes);
    // Airports take two lines each, so their expected count is half the lines, rounded down; the
    // other kinds take one line per record.
    size_t records = kind == kAirport ? lines.size() / 2 : lines.size();
    EXPECT_GT(records, 0u) << file;
    // Every counted record must be accepted; places, when given, goes to the loader for the index
    // build in the last test.
    EXPECT_EQ(LoadRecordsFromBytes(kind, bytes->data(), bytes->size(), places),
              static_cast<int32_t>(records))
        << file;
    return lines;
  }

  static TempFolder* temp_;
  static std::string* folder_;
};
TempFolder* LoadedWorld::temp_ = nullptr;
std::string* LoadedWorld::folder_ = nullptr;

TEST_F(LoadedWorld, StationsMatchAStraightforwardReading) {
  std::vector<char> bytes;
  std::vector<std::string_view> lines = Load(kNdb, "QXD_NDB.DAT", &bytes);
  struct RefNdb {
    char ident[6];
    RefPoint p;
    int32_t freq;
    std::string name;
  };
  std::vector<RefNdb> ref;
  for (std::string_view l : lines) {
    RefNdb n{};
    n.p = PointReference(l, 0);
    // The NDB reference takes its region from REGION_ID, replacing the REG_ID value that
    // PointReference read.
    n.p.region = Field(l, "REGION_ID=", 6).text;
    std::memcpy(n.ident, n.p.ident, 6);
    n.freq = Integer(l, "FREQ=");
    n.name = Name22(l, "NAME=");
    ref.push_back(n);
  }
  SortByIdentReference(&ref);
  // The count is asserted before the loop, so indexing ndbs cannot run past the loaded array.
  ASSERT_EQ(g_nav_db.ndb_count, static_cast<int32_t>(ref.size()));
  for (size_t i = 0; i < ref.size(); ++i) {
    const NdbRecord& r = g_nav_db.ndbs[i];
    SCOPED_TRACE(ref[i].ident);
    EXPECT_STREQ(r.ident, ref[i].ident);
    EXPECT_TRUE(Same(r.lon, ref[i].p.lon) && Same(r.lat, ref[i].p.lat));
    // A char array compared with a std::string goes through std::string's operator==, which
    // compares the text up to the terminator.
    EXPECT_EQ(r.region, ref[i].p.region);
    EXPECT_EQ(r.airport, ref[i].p.airport);
    EXPECT_EQ(r.frequency, ref[i].freq);
    EXPECT_EQ(r.name, ref[i].name);
  }

  lines = Load(kVor, "QXD_VOR.DAT", &bytes);
  std::vector<VorRecord> vors;
  for (std::string_view l : lines) {
    VorRecord v{};
    std::snprintf(v.ident, sizeof v.ident, "%s", Field(l, "ICAO_ID=", 6).text);
    v.lon = Number(l, "Lon=");
    v.lat = Number(l, "Lat=");
    v.frequency = Integer(l, "FREQ=");
    v.type = Integer(l, "TYPE=");
    std::snprintf(v.region, sizeof v.region, "%s", Field(l, "REG_ID=", 6).text);
    std::snprintf(v.airport, sizeof v.airport, "%s", Field(l, "APT_ID=", 6).text);
    std::snprintf(v.name, sizeof v.name, "%s", Name22(l, "NAME=").c_str());
    // DME counts as present only when the field reads "YES" in any case; an absent field or any
    // other text gives false.
    v.has_dme = Upper(Field(l, "DME=", 6).text) == "YES";
    v.variation = Number(l, "MV=");
    vors.push_back(v);
  }
  SortByIdentReference(&vors);
  ASSERT_EQ(g_nav_db.vor_count, static_cast<int32_t>(vors.size()));
  for (size_t i = 0; i < vors.size(); ++i) {
    const VorRecord& r = g_nav_db.vors[i];
    const VorRecord& v = vors[i];
    SCOPED_TRACE(v.ident);
    EXPECT_STREQ(r.ident, v.ident);
    EXPECT_TRUE(Same(r.lon, v.lon) && Same(r.lat, v.lat) && Same(r.variation, v.variation));
    EXPECT_EQ(r.frequency, v.frequency);
    EXPECT_EQ(r.type, v.type);
    EXPECT_STREQ(r.region, v.region);
    EXPECT_STREQ(r.airport, v.airport);
    EXPECT_STREQ(r.name, v.name);
    EXPECT_EQ(r.has_dme, v.has_dme);
  }
}

TEST_F(LoadedWorld, PointsMatchAStraightforwardReading) {
  struct Case {
    WaypointKind kind;
    const char* file;
    int origin;  // -1: from SUB_TYPE
  };
  // Intersections take their origin from SUB_TYPE; supplementals are given origin 0.
  for (const Case& c : {Case{kIntersection, "QXD_WPT.DAT", -1}, Case{kSupplemental, "QXD_SUP.DAT", 0}}) {
    SCOPED_TRACE(c.file);
    std::vector<char> bytes;
    std::vector<RefPoint> ref;
    for (std::string_view l : Load(c.kind, c.file, &bytes)) ref.push_back(PointReference(l, c.origin));
    SortByIdentReference(&ref);
    ASSERT_EQ(KindCount(c.kind), static_cast<int32_t>(ref.size()));
    // Only these two kinds reach this loop, so the choice between the two arrays covers both.
    const PointRecord* loaded = c.kind == kIntersection ? g_nav_db.intersections : g_nav_db.sups;
    for (size_t i = 0; i < ref.size(); ++i) {
      const PointRecord& r = loaded[i];
      SCOPED_TRACE(ref[i].ident);
      EXPECT_STREQ(r.ident, ref[i].ident);
      EXPECT_TRUE(Same(r.lon, ref[i].lon) && Same(r.lat, ref[i].lat));
      EXPECT_EQ(r.region, ref[i].region);
      EXPECT_EQ(r.airport, ref[i].airport);
      EXPECT_EQ(r.type, ref[i].type);
      EXPECT_EQ(r.routes, ref[i].routes);
      EXPECT_EQ(r.origin, ref[i].origin);
    }
  }
}

TEST_F(LoadedWorld, AirportsAndRunwayGeometryMatchAStraightforwardReadingToTheBit) {
  std::vector<char> bytes;
  std::vector<std::string_view> lines = Load(kAirport, "QXD_APT.DAT", &bytes);
  std::vector<RefAirport> ref;
  // Lines pair up as header then details; the i + 1 bound drops a lone header at the end.
  for (size_t i = 0; i + 1 < lines.size(); i += 2) ref.push_back(AirportReference(lines[i], lines[i + 1]));
  SortByIdentReference(&ref);
  ASSERT_EQ(g_nav_db.airport_count, static_cast<int32_t>(ref.size()));
  size_t runways = 0;
  for (size_t i = 0; i < ref.size(); ++i) {
    const AirportRecord& a = g_nav_db.airports[i];
    const RefAirport& e = ref[i];
    SCOPED_TRACE(e.ident);
    EXPECT_STREQ(a.ident, e.ident);
    EXPECT_TRUE(Same(a.lon, e.lon) && Same(a.lat, e.lat) && Same(a.elevation, e.elevation));
    EXPECT_EQ(a.name, e.name);
    EXPECT_EQ(a.city, e.city);
    EXPECT_EQ(a.country, e.country);
    // The region must be the first two characters of the ident.
    EXPECT_EQ(std::string(a.region), std::string(e.ident).substr(0, 2));
    // The load leaves the geometry until it is first needed: worked out now, it is the same.
    EnsureRunwayGeometry(&a);
    EXPECT_TRUE(Same(a.diagram_extent, e.extent));
    // Both counts are asserted so the runway and COM loops stay within the loaded arrays.
    ASSERT_EQ(a.runway_count, static_cast<int32_t>(e.runways.size()));
    ASSERT_EQ(a.com_count, static_cast<int32_t>(e.coms.size()));
    for (size_t k = 0; k < e.runways.size(); ++k) {
      const RunwayRecord& r = a.runways[k];
      const RunwayRecord& w = e.runways[k];
      SCOPED_TRACE(w.primary_label);
      EXPECT_TRUE(Same(r.end_lat, w.end_lat) && Same(r.end_lon, w.end_lon));
      EXPECT_TRUE(Same(r.far_lat, w.far_lat) && Same(r.far_lon, w.far_lon));
      EXPECT_TRUE(Same(r.length, w.length) && Same(r.heading, w.heading));
      EXPECT_TRUE(Same(r.x1, w.x1) && Same(r.y1, w.y1) && Same(r.x2, w.x2) && Same(r.y2, w.y2));
      EXPECT_TRUE(Same(r.slope, w.slope) && Same(r.intercept, w.intercept));
      EXPECT_EQ(r.primary_number, w.primary_number);
      EXPECT_EQ(r.primary_designator, w.primary_designator);
      EXPECT_EQ(r.secondary_number, w.secondary_number);
      EXPECT_EQ(r.secondary_designator, w.secondary_designator);
      EXPECT_EQ(r.light_flags, w.light_flags);
      EXPECT_EQ(r.pattern_flags, w.pattern_flags);
      EXPECT_STREQ(r.primary_label, w.primary_label);
      EXPECT_STREQ(r.secondary_label, w.secondary_label);
    }
    runways += e.runways.size();
    for (size_t k = 0; k < e.coms.size(); ++k) {
      EXPECT_EQ(a.coms[k].frequency, e.coms[k].frequency);
      EXPECT_EQ(a.coms[k].type, e.coms[k].type);
    }
  }
  // More runways than airports proves that at least one airport has two or more, so the
  // longest-first ordering was exercised.
  EXPECT_GT(runways, ref.size());
}

// The indexes of the whole world, as the load's build makes them from what it took of each
// record while reading it, as the one-sweep build makes them from the arrays, and as entering the
// records one by one (IndexRecord, the path of user waypoint creation) does. The duplicate
// airports of the world exchange records while they are entered, so all start from the same
// arrays.
TEST_F(LoadedWorld, IndexBuildMatchesEnteringRecordsOneByOne) {
  const struct {
    WaypointKind kind;
    const char* file;
  } files[] = {{kNdb, "QXD_NDB.DAT"},
               {kVor, "QXD_VOR.DAT"},
               {kAirport, "QXD_APT.DAT"},
               {kIntersection, "QXD_WPT.DAT"},
               {kSupplemental, "QXD_SUP.DAT"}};
  // One byte buffer per kind, indexed by the kind value and kept for the whole test; its size of 5
  // must cover every kind value in files.
  std::vector<std::vector<char>> bytes(5);
  RecordPlaces places;
  for (const auto& f : files) Load(f.kind, f.file, &bytes[f.kind], &places);
  ASSERT_TRUE(AllocateUserTable());
  // User slot 3 copies the first NDB's ident and position before any build, so each snapshot
  // includes it and its ident list is shared.
  std::snprintf(g_nav_db.users[3].ident, kIdentSize, "%s", g_nav_db.ndbs[0].ident);
  g_nav_db.users[3].lon = g_nav_db.ndbs[0].lon;
  g_nav_db.users[3].lat = g_nav_db.ndbs[0].lat;
  // A shallow copy of the loaded airport array; restoring it before each later build puts every
  // build back on the same starting order.
  std::vector<AirportRecord> airports(g_nav_db.airports, g_nav_db.airports + g_nav_db.airport_count);

  struct Snapshot {
    std::vector<std::vector<GlobalIndex>> cells;
    std::vector<std::pair<PackedKey, std::vector<GlobalIndex>>> idents;
    std::vector<std::string> airport_order;
  };
  // Records each cell's list in cell order, each ident key's list in ascending key order, and the
  // airport order as ident and runway count, which tells duplicate idents apart.
  auto take = [] {
    Snapshot s;
    for (int c = 0; c < kCellCount; ++c) {
      CellList l = CellAtNumber(c);
      s.cells.emplace_back(l.items, l.items + l.count);
    }
    PackedKey from = 0, key = 0;
    // IdentMapLowerBound yields the first key at or above from; stopping at UINT32_MAX keeps key +
    // 1 from wrapping to 0 and walking the map again.
    while (IdentMapLowerBound(from, &key)) {
      IdentList l = IdentMapFind(key);
      s.idents.emplace_back(key, std::vector<GlobalIndex>(l.items, l.items + l.count));
      if (key == UINT32_MAX) break;
      from = key + 1;
    }
    for (int32_t i = 0; i < g_nav_db.airport_count; ++i) {
      s.airport_order.push_back(std::string(g_nav_db.airports[i].ident) + "/" +
                                std::to_string(g_nav_db.airports[i].runway_count));
    }
    return s;
  };

  // The load's build, from the places gathered while reading, with the arrays already sorted.
  ASSERT_TRUE(BuildIndexes(kArraysSorted, &places));
  Snapshot taken = take();
  std::copy(airports.begin(), airports.end(), g_nav_db.airports);
  // The one-sweep build, starting from the restored arrays.
  ASSERT_TRUE(BuildIndexes());
  Snapshot swept = take();
  EXPECT_EQ(taken.airport_order, swept.airport_order);
  EXPECT_TRUE(taken.cells == swept.cells);
  EXPECT_TRUE(taken.idents == swept.idents);

  // Back to the arrays as loaded (the records own their runway arrays; only their places
  // changed), then one record at a time.
  std::copy(airports.begin(), airports.end(), g_nav_db.airports);
  // Both indexes are emptied so IndexRecord starts from empty structures.
  ClearCellGrid();
  ClearIdentMap();
  // Global numbers run through the kinds in kind order and, within each kind, through the local
  // numbers, as one consecutive sequence.
  GlobalIndex global = 0;
  for (int k = 0; k < kWaypointKindCount; ++k) {
    WaypointKind kind = static_cast<WaypointKind>(k);
    for (int32_t local = 0; local < KindCount(kind); ++local, ++global) {
      ASSERT_GE(IndexRecord(global, kind, local, RecordAt(kind, local)), 0);
    }
  }
  // The user waypoint goes in last, with kind -1 and a global number three past the last database
  // record; the test expects 1 from this call.
  ASSERT_EQ(IndexRecord(global + 3, -1, 3, &g_nav_db.users[3]), 1);
  Snapshot single = take();

  EXPECT_EQ(swept.airport_order, single.airport_order);
  EXPECT_TRUE(swept.cells == single.cells);
  EXPECT_TRUE(swept.idents == single.idents);
  // The world carries duplicates, and the user waypoint shares the first NDB's ident.
  size_t entered = 0;
  for (const auto& c : swept.cells) entered += c.size();
  // The check allows at most TotalRecordCount entries across all cells.
  EXPECT_LT(entered, static_cast<size_t>(TotalRecordCount()) + 1);
  IdentList shared = IdentMapFind(PackedIdent(g_nav_db.ndbs[0].ident));
  ASSERT_GE(shared.count, 2);
  // The user waypoint, entered last, is expected at the end of the shared ident's list.
  EXPECT_EQ(shared.items[shared.count - 1], global + 3);
}

}  // namespace
