// The database's index space, duplicate rules, ident lookup and release.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "navdb/cell_grid.h"
#include "navdb/database.h"
#include "navdb/find.h"
#include "navdb/ident_map.h"
#include "navdb/index_build.h"
#include "navdb/packed_ident.h"
#include "small_db.h"

namespace {

using small_db::Fill;

// Each test unloads in TearDown because the database lives in the global g_nav_db, which every
// test shares.
class NavDatabaseTest : public testing::Test {
 protected:
  void TearDown() override { UnloadDatabase(); }

  std::vector<int32_t> Find(WaypointKind kind, const char* text) {
    int32_t count = -1;
    // Count starts at -1 so that a FindByIdent which returns null without setting the count to 0
    // fails the check below; a found list is copied into a vector for whole-list comparison.
    const int32_t* list = FindByIdent(kind, text, &count);
    if (!list) {
      EXPECT_EQ(count, 0);
      return {};
    }
    return std::vector<int32_t>(list, list + count);
  }
};

// The records as they were laid out before they took the Waypoint header as their base: every
// field must stay where it was.
struct FlatNdb {
  char ident[kIdentSize];
  double lon, lat;
  char region[kIdentSize], airport[kIdentSize];
  int32_t frequency;
  char name[kShortTextSize];
};
struct FlatVor {
  char ident[kIdentSize];
  double lon, lat;
  int32_t frequency, type;
  char region[kIdentSize], airport[kIdentSize], name[kShortTextSize];
  int32_t has_dme;
  double variation;
};
struct FlatAirport {
  char ident[kIdentSize];
  double lon, lat, elevation;
  char name[kLongTextSize], city[kLongTextSize], country[kLongTextSize], region[kLongTextSize];
  int32_t runway_count, runway_geometry_pending;
  RunwayRecord* runways;
  int32_t com_count;
  ComRecord* coms;
  double diagram_extent;
  NameList *sid_names, *star_names;
};
struct FlatPoint {
  char ident[kIdentSize];
  double lon, lat;
  char region[kIdentSize], airport[kIdentSize];
  int32_t type, routes, origin;
};

template <typename Record>
std::ptrdiff_t At(const Record& r, const void* field) {
  // Byte offset of a field from the start of its record, so it can be compared with offsetof of
  // the same field in the flat struct.
  return static_cast<const char*>(field) - reinterpret_cast<const char*>(&r);
}

// Expects a variable named r in scope and prints the field name when the offsets differ.
#define EXPECT_SAME_PLACE(flat, field) EXPECT_EQ(At(r, &r.field), offsetof(flat, field)) << #field

TEST(RecordLayoutTest, RecordsKeepTheFieldPlacesOfTheirFlatLayout) {
  {
    NdbRecord r{};
    // Equal sizes together with the checked offsets pin the layout; fields not named in a check
    // are covered only by the size.
    EXPECT_EQ(sizeof r, sizeof(FlatNdb));
    EXPECT_SAME_PLACE(FlatNdb, ident);
    EXPECT_SAME_PLACE(FlatNdb, lat);
    EXPECT_SAME_PLACE(FlatNdb, region);
    EXPECT_SAME_PLACE(FlatNdb, frequency);
    EXPECT_SAME_PLACE(FlatNdb, name);
  }
  {
    VorRecord r{};
    EXPECT_EQ(sizeof r, sizeof(FlatVor));
    EXPECT_SAME_PLACE(FlatVor, lon);
    EXPECT_SAME_PLACE(FlatVor, frequency);
    EXPECT_SAME_PLACE(FlatVor, name);
    EXPECT_SAME_PLACE(FlatVor, variation);
  }
  {
    AirportRecord r{};
    EXPECT_EQ(sizeof r, sizeof(FlatAirport));
    EXPECT_SAME_PLACE(FlatAirport, elevation);
    EXPECT_SAME_PLACE(FlatAirport, runway_geometry_pending);
    EXPECT_SAME_PLACE(FlatAirport, star_names);
  }
  {
    PointRecord r{};
    EXPECT_EQ(sizeof r, sizeof(FlatPoint));
    EXPECT_SAME_PLACE(FlatPoint, region);
    EXPECT_SAME_PLACE(FlatPoint, type);
    EXPECT_SAME_PLACE(FlatPoint, origin);
  }
  // A record is a Waypoint at its own address; the header needs no cast.
  PointRecord p{};
  const Waypoint* w = &p;
  EXPECT_EQ(static_cast<const void*>(w), static_cast<const void*>(&p));
  EXPECT_EQ(static_cast<const PointRecord*>(w), &p);
}

// Lookups by kind take a WaypointKind, never a bare number.
static_assert(!std::is_invocable_v<decltype(&FindByIdent), int, const char*, int32_t*>);

TEST(PackedIdentTest, KnownKeysAndAlphabet) {
  EXPECT_EQ(PackedIdent("UUEE"), 0x3703E00u);
  EXPECT_EQ(PackedIdent("KJFK"), 0x25C9400u);
  EXPECT_EQ(PackedIdent(""), 0u);
  EXPECT_EQ(IdentDigit('0'), 2u);
  // The checks fix the digits '0'..'9' at 2..11 and the letters 'A'..'Z' at 12..37, so the 36
  // symbols take codes 2 to 37.
  EXPECT_EQ(IdentDigit('9'), 11u);
  EXPECT_EQ(IdentDigit('A'), 12u);
  EXPECT_EQ(IdentDigit('Z'), 37u);
  // Unterminated fields read no further than their width.
  char field[kIdentSize] = {'A', 'B', 'C', 'D', 'E', 'F'};
  // Only five bytes of the six-byte field are read, so the trailing 'F' does not change the key.
  EXPECT_EQ(PackedIdentN(field, 5), PackedIdent("ABCDE"));
}

TEST(CellGridTest, CellsOfEdgePositions) {
  struct Row {
    double lon, lat;
    int column, row;
  } rows[] = {
      {0.5, 0.5, 0, 90},      {-0.5, -0.5, 359, 89}, {-180.0, -90.0, 180, 0}, {180.0, 90.0, 180, 180},
      {-1e-20, 10.0, 0, 100}, {179.99, 89.99, 179, 179}, {NAN, NAN, 0, 0}, {540.0, 200.0, 180, 180},
  };
  // Worked rows: longitude -0.5 wraps to column 359, and both -180 and 180 land in column 180;
  // latitude 0.5 is row 90 and -0.5 is row 89. NaN falls into cell 0, 0, and out-of-range values
  // such as 540 and 200 stop at 180.
  for (const Row& r : rows) {
    EXPECT_EQ(CellColumnOf(r.lon), r.column) << r.lon;
    EXPECT_EQ(CellRowOf(r.lat), r.row) << r.lat;
  }
}

TEST_F(NavDatabaseTest, GlobalIndexSpaceAndIndexTests) {
  Fill({{"AB", 1, 1, 300000}, {"CD", 1, 1, 310000}}, {{"VOR", 2, 2, 110000000}},
       {{"EGLL", 51, 0, {3900}, 5, "HEATHROW"}}, {{"INTA", 3, 3}, {"INTB", 3, 3}}, {{"SUP1", 4, 4}});
  ASSERT_TRUE(BuildIndexes());
  // The global index space is laid out kind after kind. Two NDBs take 0 and 1, the VOR 2, the
  // airport 3, the intersections 4 and 5 and the supplemental 6, which makes 7. User slots start
  // after that.
  EXPECT_EQ(TotalRecordCount(), 7);
  int32_t local = 99;
  EXPECT_TRUE(IsNdbIndex(1, &local));
  EXPECT_EQ(local, 1);
  EXPECT_TRUE(IsVorIndex(2, &local));
  EXPECT_EQ(local, 0);
  EXPECT_TRUE(IsAirportIndex(3, &local));
  EXPECT_TRUE(IsIntersectionIndex(5, &local));
  EXPECT_EQ(local, 1);
  EXPECT_TRUE(IsSupIndex(6, &local));
  EXPECT_EQ(local, 0);
  EXPECT_TRUE(IsSupIndex(7 + 3, &local));  // user slot 3
  // User slot k answers local -1 - k, so slot 3 gives -4. This is the same negative form Find
  // returns for user waypoints.
  EXPECT_EQ(local, -4);
  EXPECT_FALSE(IsSupIndex(7 + 250, &local));
  EXPECT_FALSE(IsNdbIndex(-1, &local));
  EXPECT_EQ(KindOfIndex(4, &local), kIntersection);
  EXPECT_EQ(KindOfIndex(6, &local), 0);  // supplementals and users answer 0
  EXPECT_EQ(RecordAt(kVor, 0), &g_nav_db.vors[0]);
  EXPECT_EQ(RecordAt(kVor, 1), nullptr);
  EXPECT_EQ(RecordAt(kVor, -1), nullptr);
  EXPECT_EQ(RecordAtGlobal(7 + 3), &g_nav_db.users[3]);
}

TEST_F(NavDatabaseTest, DuplicateVorsInOneCellKeepTheFirst) {
  Fill({}, {{"ABC", 50.5, 8.5, 113000000}, {"ABC", 50.5, 8.5, 113000000}, {"ABC", 50.5, 8.5, 113100000}},
       {}, {}, {});
  ASSERT_TRUE(BuildIndexes());
  // The third differs in frequency, so it is its own station.
  EXPECT_EQ(Find(kVor, "ABC"), (std::vector<int32_t>{0, 2}));
  // The cell holds only indexes 0 and 2, because the exact duplicate was dropped from the cell as
  // well as from the ident list.
  EXPECT_EQ(CellAt(8.5, 50.5).count, 2);
  EXPECT_EQ(g_nav_db.vor_count, 3);  // the duplicate stays in the array
}

TEST_F(NavDatabaseTest, DuplicateNdbsNeedTheExactPosition) {
  Fill({{"XY", 50.5, 8.5, 350000}, {"XY", 50.5, 8.500001, 350000}}, {}, {}, {}, {});
  ASSERT_TRUE(BuildIndexes());
  // Positions that differ by 1e-6 degrees are already two stations; NDBs are merged only when
  // their positions are exactly equal.
  EXPECT_EQ(Find(kNdb, "XY"), (std::vector<int32_t>{0, 1}));
}

TEST_F(NavDatabaseTest, RicherAirportIsExchangedIntoTheIndexedSlot) {
  struct Row {
    const char* name;
    std::initializer_list<float> second_runways;
    int32_t second_coms;
    const char* indexed_name;  // the data lookup reaches
  } rows[] = {
      {"more runways", {3000, 2000}, 0, "SECOND"},
      {"same runways, more COMs", {3000}, 4, "SECOND"},
      {"same runways and COMs", {3000}, 2, "FIRST"},
      {"fewer runways, more COMs", {}, 9, "FIRST"},
  };
  // Both records fall in one cell. The richer one ends up in slot 0, the only slot that is
  // indexed. More runways decide first and more COMs only on equal runways; a full tie keeps the
  // first. For example, runways {3000, 2000} against {3000} moves SECOND into slot 0.
  for (const Row& r : rows) {
    Fill({}, {}, {{"LFPG", 49.0, 2.5, {3000}, 2, "FIRST"}, {"LFPG", 49.2, 2.7, r.second_runways, r.second_coms, "SECOND"}},
         {}, {});
    ASSERT_TRUE(BuildIndexes());
    std::vector<int32_t> found = Find(kAirport, "LFPG");
    ASSERT_EQ(found, (std::vector<int32_t>{0})) << r.name;
    EXPECT_STREQ(g_nav_db.airports[0].name, r.indexed_name) << r.name;
    EXPECT_EQ(g_nav_db.airport_count, 2) << r.name;
  }
  // Different idents in one cell are no duplicates.
  Fill({}, {}, {{"LFPB", 49.0, 2.5, {3000}, 2, "A"}, {"LFPG", 49.0, 2.5, {3000}, 2, "B"}}, {}, {});
  ASSERT_TRUE(BuildIndexes());
  EXPECT_EQ(CellAt(2.5, 49.0).count, 2);
}

TEST_F(NavDatabaseTest, SameIdentInTwoKindsIsFoundOnlyInItsOwnKind) {
  Fill({{"ABC", 10, 10, 300000}}, {{"ABC", 20, 20, 110000000}}, {}, {}, {});
  ASSERT_TRUE(BuildIndexes());
  EXPECT_EQ(Find(kNdb, "ABC"), (std::vector<int32_t>{0}));
  EXPECT_EQ(Find(kVor, "ABC"), (std::vector<int32_t>{0}));
  // The ident map holds both kinds under the one key, and FindByIdent then keeps only the records
  // of the asked kind.
  EXPECT_EQ(IdentMapFind(PackedIdent("ABC")).count, 2);
}

TEST_F(NavDatabaseTest, DuplicateListsKeepIndexOrderAcrossCells) {
  Fill({}, {}, {}, {{"PIKAD", -30, 100}, {"PIKAD", 40, -70}, {"PIKAD", 10, 10}}, {});
  ASSERT_TRUE(BuildIndexes());
  // The three records sit in far-apart cells, yet the list comes back in index order rather than
  // in cell order.
  EXPECT_EQ(Find(kIntersection, "PIKAD"), (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(NavDatabaseTest, PrefixSearchWhenNoExactIdent) {
  Fill({}, {}, {{"EDDF", 50, 8, {}, 0, ""}, {"KBOS", 42, -71, {}, 0, ""}, {"KJFK", 40, -73, {}, 0, ""}}, {},
       {{"S1", 1, 1}, {"S2", 1, 1}});
  ASSERT_TRUE(BuildIndexes());
  // When no ident matches exactly, the prefix step gives one index, the first match in array
  // order. "K" therefore finds KBOS (1) before KJFK, and the empty text matches airport 0. Kinds
  // outside the enum, such as 7 and -1, give an empty result.
  struct Row {
    WaypointKind kind;
    const char* text;
    std::vector<int32_t> expected;
  } rows[] = {
      {kAirport, "K", {1}},       {kAirport, "KJ", {2}}, {kAirport, "", {0}}, {kAirport, "X", {}},
      {kAirport, "KBOSX", {}},    {kAirport, "kbos", {}},  // case-sensitive prefix
      {kSupplemental, "S", {0}},  {kNdb, "", {}},          // an empty kind finds nothing
      {static_cast<WaypointKind>(7), "K", {}}, {static_cast<WaypointKind>(-1), "K", {}},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Find(r.kind, r.text), r.expected) << r.kind << " '" << r.text << "'";
  }
}

TEST_F(NavDatabaseTest, SupplementalLookupIncludesUserWaypoints) {
  Fill({}, {}, {}, {}, {{"SUPA", 1, 1}});
  // The arguments are slot, ident, kind, then latitude and longitude. The slots are chosen so that
  // each expected index is -1 - slot.
  small_db::SetUser(0, "ZZZ", kSupplemental, 5, 5);
  small_db::SetUser(1, "AAA", kSupplemental, 5, 5);
  small_db::SetUser(2, "AAB", kVor, 5, 5);  // a user VOR: not in the SUP prefix search
  small_db::SetUser(4, "SUPA", kSupplemental, 6, 6);
  ASSERT_TRUE(BuildIndexes());
  // Exact: the supplemental first, then the user waypoint as -1 - k.
  EXPECT_EQ(Find(kSupplemental, "SUPA"), (std::vector<int32_t>{0, -5}));
  // Prefix among user waypoints of type 4, in ident order.
  EXPECT_EQ(Find(kSupplemental, "Z"), (std::vector<int32_t>{-1}));
  // "AA" reaches AAA in slot 1, which gives -2. The user VOR AAB is left out of the prefix step.
  EXPECT_EQ(Find(kSupplemental, "AA"), (std::vector<int32_t>{-2}));
  // Exact ident of a user waypoint of another type: still a SUP by index.
  EXPECT_EQ(Find(kSupplemental, "AAB"), (std::vector<int32_t>{-3}));
}

TEST_F(NavDatabaseTest, IndexAndUnindexAUserWaypoint) {
  Fill({}, {}, {}, {}, {});
  ASSERT_TRUE(BuildIndexes());
  small_db::SetUser(7, "MYWPT", kSupplemental, 45.5, -73.5);
  const Waypoint* header = &g_nav_db.users[7];
  // A user waypoint is indexed by hand under global index total + slot, with kind -1. The call
  // answers 1, and Find then returns -1 - 7 = -8.
  EXPECT_EQ(IndexRecord(TotalRecordCount() + 7, -1, 7, header), 1);
  EXPECT_EQ(Find(kSupplemental, "MYWPT"), (std::vector<int32_t>{-8}));
  EXPECT_EQ(CellAt(-73.5, 45.5).count, 1);
  EXPECT_EQ(UnindexRecord(TotalRecordCount() + 7, header), 1);
  EXPECT_EQ(IdentMapFind(PackedIdent("MYWPT")).count, 0);
  EXPECT_EQ(IdentMapKeyCount(), 0);  // the entry went with its last index
  EXPECT_EQ(CellAt(-73.5, 45.5).count, 0);
  // Unindexing an index that is no longer present answers 0 instead of 1.
  EXPECT_EQ(UnindexRecord(TotalRecordCount() + 7, header), 0);
}

TEST_F(NavDatabaseTest, LongDuplicateListsAreCutAtTheBuffer) {
  UnloadDatabase();
  ASSERT_TRUE(AllocateRecords(kIntersection, 1100));
  for (int i = 0; i < 1100; ++i) {
    small_db::CopyIdent(g_nav_db.intersections[i].ident, "SAME");
    // Latitudes 0 to 79 spread the 1100 equal idents over 80 rows of cells. The cut list still
    // starts at index 0 and runs in index order to kFindResultCapacity - 1.
    g_nav_db.intersections[i].lat = i % 80;
  }
  ASSERT_TRUE(BuildIndexes());
  std::vector<int32_t> found = Find(kIntersection, "SAME");
  ASSERT_EQ(found.size(), static_cast<size_t>(kFindResultCapacity));
  EXPECT_EQ(found.front(), 0);
  EXPECT_EQ(found.back(), kFindResultCapacity - 1);
}

// Holders add 100 or 200 to the news value so the record shows which holder heard which news, in
// order.
std::vector<int> g_heard;
void FirstHolder(DatabaseNews n) { g_heard.push_back(100 + n); }
void SecondHolder(DatabaseNews n) { g_heard.push_back(200 + n); }

TEST_F(NavDatabaseTest, UnloadFreesEverythingAndTellsTheSubscribersInOrder) {
  Fill({{"AB", 1, 1, 1}}, {{"CD", 1, 1, 1}}, {{"EGLL", 51, 0, {3900, 3600}, 5, "X"}}, {{"INTA", 3, 3}},
       {{"SUP1", 4, 4}});
  // Gives the airport a SID name list to hold at the time of the unload.
  ASSERT_TRUE(NameListAppend(&g_nav_db.airports[0].sid_names, "DVR1F"));
  ASSERT_TRUE(NameListAppend(&g_nav_db.airports[0].sid_names, "CPT3G"));
  ASSERT_TRUE(BuildIndexes());
  // Heard in the order of subscription; a second subscription of the same holder changes nothing.
  ASSERT_TRUE(SubscribeDatabaseNews(SecondHolder));
  ASSERT_TRUE(SubscribeDatabaseNews(FirstHolder));
  ASSERT_TRUE(SubscribeDatabaseNews(SecondHolder));
  g_heard.clear();
  UnloadDatabase();
  EXPECT_EQ(g_heard, (std::vector<int>{200 + kDatabaseReleased, 100 + kDatabaseReleased}));
  // After the unload every kind reports zero records, the arrays are null, and the ident map and
  // cell grid are empty.
  for (int k = 0; k < kWaypointKindCount; ++k) EXPECT_EQ(KindCount(static_cast<WaypointKind>(k)), 0);
  EXPECT_EQ(g_nav_db.airports, nullptr);
  EXPECT_EQ(g_nav_db.users, nullptr);
  EXPECT_EQ(IdentMapKeyCount(), 0);
  EXPECT_EQ(CellAt(1, 1).count, 0);
  int32_t count = 5;
  EXPECT_EQ(FindByIdent(kNdb, "AB", &count), nullptr);
  EXPECT_EQ(count, 0);
  // With SecondHolder gone, the second unload is heard by FirstHolder alone. An unload of an
  // already empty database still sends the news.
  UnsubscribeDatabaseNews(SecondHolder);
  g_heard.clear();
  UnloadDatabase();  // twice is harmless
  EXPECT_EQ(g_heard, (std::vector<int>{100 + kDatabaseReleased}));
  // Leaves no subscriber behind for the TearDown unloads of later tests, which would otherwise
  // keep appending to g_heard.
  UnsubscribeDatabaseNews(FirstHolder);
}

}  // namespace
