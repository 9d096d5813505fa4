// The nearest lists: distance cut, runway filter, fill limit, throttle and the poles; the search
// compared with the rule as written over a world-scale database.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "core/sphere_math.h"
#include "guidance/nav_math.h"
#include "navdb/cell_grid.h"
#include "navdb/database.h"
#include "navdb/index_build.h"
#include "navdb/nearest.h"
#include "platform/platform.h"
#include "small_db.h"
#include "synthetic_db.h"

namespace {

// A clock that moves only when the test says so.
uint64_t g_now_ms = 0;
uint64_t Now(void*) { return g_now_ms; }

class NearestTest : public testing::Test {
 protected:
  void SetUp() override {
    hooks_ = PlatformHostHooks{};
    hooks_.size = sizeof hooks_;
    hooks_.now_ms = &Now;
    plat::AttachHost(&hooks_);
    g_now_ms = 1000;
    SetNearestMinRunwayFeet(5000);
    PlaceAircraft(0.0, 0.0, 0.0);
    ResetNearestThrottle();
  }
  void TearDown() override {
    UnloadDatabase();
    plat::AttachHost(nullptr);
  }
  static void PlaceAircraft(double lat, double lon, double variation) {
    aircraft_ = AircraftSnapshot{};
    aircraft_.latitude_raw = lat / kSimLatToDeg;
    aircraft_.longitude_raw = lon / kSimLonToDeg;
    aircraft_.variation = variation;
  }
  // What the worker's periodic step does with its snapshot.
  static void Refresh() {
    double lat = 0, lon = 0;
    PresentPosition(aircraft_, &lat, &lon);
    RefreshNearest(lat, lon, AircraftVariation(aircraft_));
  }
  static inline AircraftSnapshot aircraft_;
  static std::vector<int32_t> Locals(const NearestList& list) {
    std::vector<int32_t> out;
    for (int i = 0; i < list.count; ++i) out.push_back(list.entries[i].local);
    return out;
  }
  PlatformHostHooks hooks_;
};

// Degrees of longitude along the equator for a distance in NM.
double EquatorLonForNm(double nm) { return nm / kKmToNm / (kEarthRadiusKm * 0.017453292519943295); }

TEST_F(NearestTest, StationsWithin201NmAreListedNearestFirstWithMagneticBearing) {
  small_db::Fill({{"FAR", 0, EquatorLonForNm(202), 300000}, {"NEAR", 0, EquatorLonForNm(201), 300000}},
                 {{"V1", 0, 1.0, 110000000}, {"V2", 0, -0.5, 110000000}}, {}, {}, {});
  ASSERT_TRUE(BuildIndexes());
  PlaceAircraft(0.0, 0.0, 10.0);
  Refresh();
  EXPECT_EQ(Locals(g_nav_db.nearest_ndb), (std::vector<int32_t>{1}));
  EXPECT_NEAR(g_nav_db.nearest_ndb.entries[0].distance_km * kKmToNm, 201.0, 0.01);
  EXPECT_NEAR(g_nav_db.nearest_ndb.entries[0].bearing_mag, 80.0, 1e-6);
  EXPECT_EQ(Locals(g_nav_db.nearest_vor), (std::vector<int32_t>{1, 0}));
}

TEST_F(NearestTest, AirportsNeedALongEnoughRunway) {
  small_db::Fill({}, {},
                 {{"A1524", 0.5, 0.5, {1524}, 0, ""},
                  {"A1520", 0.4, 0.4, {1520, 1000}, 0, ""},
                  {"ANONE", 0.1, 0.1, {}, 0, ""},
                  {"A0914", 0.2, 0.2, {914}, 0, ""}},
                 {}, {});
  ASSERT_TRUE(BuildIndexes());
  struct Row {
    int32_t feet;
    std::vector<int32_t> listed;
  } rows[] = {{5000, {0}}, {3000, {1, 0}}, {2900, {3, 1, 0}}};
  for (const Row& r : rows) {
    SetNearestMinRunwayFeet(r.feet);
    ResetNearestThrottle();
    Refresh();
    EXPECT_EQ(Locals(g_nav_db.nearest_airport), r.listed) << r.feet;
  }
}

TEST_F(NearestTest, KeepsNineAndIgnoresCandidatesBeyondTheFillLimit) {
  // 300 NDBs in one cell; the last 44 in the cell are the closest but come too late.
  UnloadDatabase();
  ASSERT_TRUE(AllocateRecords(kNdb, 300));
  for (int i = 0; i < 300; ++i) {
    NdbRecord& r = g_nav_db.ndbs[i];
    small_db::CopyIdent(r.ident, "N");
    r.lat = 0.5;
    r.lon = i < 256 ? 0.9 - i * 0.001 : 0.01 + (i - 256) * 0.0001;
    r.frequency = 200000 + i;
  }
  ASSERT_TRUE(BuildIndexes());
  Refresh();
  ASSERT_EQ(g_nav_db.nearest_ndb.count, kNearestKeep);
  EXPECT_EQ(g_nav_db.nearest_ndb.entries[0].local, 255);
  for (int i = 1; i < kNearestKeep; ++i) {
    EXPECT_LE(g_nav_db.nearest_ndb.entries[i - 1].distance_km, g_nav_db.nearest_ndb.entries[i].distance_km);
  }
}

TEST_F(NearestTest, RefreshesAtMostEveryThreeSeconds) {
  small_db::Fill({}, {{"V1", 0, 1.0, 110000000}}, {}, {}, {});
  ASSERT_TRUE(BuildIndexes());
  Refresh();
  ASSERT_EQ(g_nav_db.nearest_vor.count, 1);
  PlaceAircraft(30.0, 30.0, 0.0);  // far away from V1
  g_now_ms += 2999;
  Refresh();
  EXPECT_EQ(g_nav_db.nearest_vor.count, 1);
  g_now_ms += 1;
  Refresh();
  EXPECT_EQ(g_nav_db.nearest_vor.count, 0);
}

TEST_F(NearestTest, UnloadEmptiesTheListsAndTheNextRefreshRunsAtOnce) {
  small_db::Fill({}, {{"V1", 0, 1.0, 110000000}}, {}, {}, {});
  ASSERT_TRUE(BuildIndexes());
  Refresh();
  ASSERT_EQ(g_nav_db.nearest_vor.count, 1);
  UnloadDatabase();
  EXPECT_EQ(g_nav_db.nearest_vor.count, 0);
  small_db::Fill({}, {{"V2", 0, 2.0, 110000000}, {"V3", 0, 0.5, 110000000}}, {}, {}, {});
  ASSERT_TRUE(BuildIndexes());
  Refresh();  // same tick: not held back by the refresh before the unload
  EXPECT_EQ(Locals(g_nav_db.nearest_vor), (std::vector<int32_t>{1, 0}));
}

TEST_F(NearestTest, NearThePolesEachCellIsVisitedOnce) {
  small_db::Fill({}, {{"POLE", 89.8, 100.0, 110000000}, {"SOUTH", -89.5, -10.0, 111000000}}, {}, {}, {});
  ASSERT_TRUE(BuildIndexes());
  PlaceAircraft(89.5, -170.0, 0.0);
  Refresh();
  EXPECT_EQ(Locals(g_nav_db.nearest_vor), (std::vector<int32_t>{0}));
  PlaceAircraft(-89.9, 170.0, 0.0);
  ResetNearestThrottle();
  Refresh();
  EXPECT_EQ(Locals(g_nav_db.nearest_vor), (std::vector<int32_t>{1}));
}

TEST_F(NearestTest, RowsWrapAcrossTheDateLine) {
  small_db::Fill({}, {{"EAST", 10.0, 179.5, 110000000}, {"WEST", 10.0, -179.5, 111000000}}, {}, {}, {});
  ASSERT_TRUE(BuildIndexes());
  PlaceAircraft(10.0, -179.9, 0.0);
  Refresh();
  EXPECT_EQ(Locals(g_nav_db.nearest_vor), (std::vector<int32_t>{1, 0}));
}

// ---------------------------------------------------------------- the rule as written

// One list by the rule, typed from its description: nine rows of one-degree cells from the present
// latitude - 4 to + 4, in each row the cells of the present column -n .. +n (n = 1 + trunc(400 km
// over the length of a degree of longitude there), wrapping round the 360 columns; rows beyond the
// poles skipped and a row whose span would pass round the whole earth taken once, column by
// column), every record of a cell in list order; a station or airport is taken while fewer than
// 256 are held and only when nearer than 373.178 km; then sorted by distance (equal distances in
// the order taken) and cut to nine.
std::vector<NearestEntry> RuleNearest(WaypointKind kind, double lat, double lon, double variation,
                                      int32_t min_runway_ft) {
  std::vector<NearestEntry> taken;
  auto take = [&](GlobalIndex g) {
    int32_t local = -1;
    bool ours = kind == kNdb ? IsNdbIndex(g, &local)
                : kind == kVor ? IsVorIndex(g, &local)
                               : IsAirportIndex(g, &local);
    if (!ours || taken.size() >= 256) return;
    if (kind == kAirport) {
      const AirportRecord& a = g_nav_db.airports[local];
      if (a.runway_count < 1 || a.runways[0].length * 3.281 < min_runway_ft) return;
    }
    const Waypoint* w = RecordAt(kind, local);
    double d = GreatCircleDistanceKm(lat, lon, w->lat, w->lon);
    if (d < 373.178) taken.push_back({local, d, InitialBearing(lat, lon, w->lat, w->lon, variation)});
  };
  int centre = static_cast<int>(std::trunc(lon < 0 ? lon + 360 : lon)) % 360;
  for (int step = -4; step <= 4; ++step) {
    double row_lat = lat + step;
    if (row_lat + 90 < 0 || std::trunc(row_lat + 90) > 180) continue;
    int row = static_cast<int>(std::trunc(row_lat + 90));
    double n = 1 + std::trunc(400 / GreatCircleDistanceKm(row_lat, 0, row_lat, 1));
    std::vector<int> columns;
    if (!(2 * n + 1 <= 360)) {
      for (int c = 0; c < 360; ++c) columns.push_back(c);
    } else {
      for (int m = -static_cast<int>(n); m <= n; ++m) columns.push_back(((centre + m) % 360 + 360) % 360);
    }
    for (int c : columns) {
      CellList cell = CellAtIndex(c, row);
      for (int32_t i = 0; i < cell.count; ++i) take(cell.items[i]);
    }
  }
  std::stable_sort(taken.begin(), taken.end(), [](const NearestEntry& a, const NearestEntry& b) {
    return a.distance_km < b.distance_km;
  });
  if (taken.size() > 9) taken.resize(9);
  return taken;
}

void ExpectSameAsRule(double lat, double lon, double variation, int32_t min_runway_ft) {
  SetNearestMinRunwayFeet(min_runway_ft);
  ResetNearestThrottle();
  RefreshNearest(lat, lon, variation);
  const struct {
    WaypointKind kind;
    const NearestList* list;
  } kinds[] = {{kNdb, &g_nav_db.nearest_ndb}, {kVor, &g_nav_db.nearest_vor},
               {kAirport, &g_nav_db.nearest_airport}};
  for (const auto& k : kinds) {
    std::vector<NearestEntry> want = RuleNearest(k.kind, lat, lon, variation, min_runway_ft);
    ASSERT_EQ(k.list->count, static_cast<int32_t>(want.size()))
        << "kind " << k.kind << " at " << lat << ", " << lon << " min " << min_runway_ft;
    for (size_t i = 0; i < want.size(); ++i) {
      const NearestEntry& got = k.list->entries[i];
      ASSERT_EQ(got.local, want[i].local) << "kind " << k.kind << " entry " << i << " at " << lat << ", " << lon;
      ASSERT_EQ(got.distance_km, want[i].distance_km);
      ASSERT_EQ(got.bearing_mag, want[i].bearing_mag);
    }
  }
}

TEST_F(NearestTest, WorldScaleListsAreThoseOfTheRuleAsWritten) {
  ASSERT_TRUE(synthetic::Build(20240611));
  // The dense block over central Europe (the fill limit reached) and its edges, crossed by a grid.
  for (double lat = 44.3; lat <= 56.0; lat += 1.3) {
    for (double lon = 1.7; lon <= 18.5; lon += 2.1) ExpectSameAsRule(lat, lon, 2.5, 5000);
  }
  // Anywhere, with other runway minimums; the poles and the date line.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> lat(-90.0, 90.0), lon(-180.0, 180.0);
  const int32_t minimums[] = {5000, 0, 9000};
  for (int i = 0; i < 150; ++i) ExpectSameAsRule(lat(rng), lon(rng), -7.0, minimums[i % 3]);
  const double places[][2] = {{89.9, 10.0}, {-89.99, -170.0}, {71.5, 179.99}, {-59.5, -179.99},
                              {0.0, 0.0},   {50.0, 10.0},     {46.0, 4.0}};
  for (const auto& p : places) ExpectSameAsRule(p[0], p[1], 0.0, 5000);
}

TEST_F(NearestTest, AStationPlacedOutsideTheGridIsFoundWhereTheFormulaPutsIt) {
  // Latitude -95 is filed in the southernmost row, but the distance formula puts it near 85 S on
  // the far meridian: some 56 km from the aircraft, although its row lies 3.5 degrees away.
  small_db::Fill({}, {{"BEYND", -95.0, 0.0, 110000000}}, {}, {}, {});
  ASSERT_TRUE(BuildIndexes());
  ExpectSameAsRule(-85.5, 179.0, 0.0, 5000);
  EXPECT_EQ(Locals(g_nav_db.nearest_vor), (std::vector<int32_t>{0}));
}

TEST_F(NearestTest, FollowsStationsEnteredAndRemovedAfterTheLoad) {
  small_db::Fill({}, {{"V1", 0, 1.0, 110000000}, {"V2", 0, 0.5, 111000000}}, {}, {}, {});
  ASSERT_TRUE(BuildIndexes());
  Refresh();
  ASSERT_EQ(Locals(g_nav_db.nearest_vor), (std::vector<int32_t>{1, 0}));
  ASSERT_EQ(UnindexRecord(KindBase(kVor) + 1, RecordAt(kVor, 1)), 1);
  ResetNearestThrottle();
  Refresh();
  EXPECT_EQ(Locals(g_nav_db.nearest_vor), (std::vector<int32_t>{0}));
  ASSERT_EQ(IndexRecord(KindBase(kVor) + 1, kVor, 1, RecordAt(kVor, 1)), 1);
  ResetNearestThrottle();
  Refresh();
  EXPECT_EQ(Locals(g_nav_db.nearest_vor), (std::vector<int32_t>{1, 0}));
}

}  // namespace
