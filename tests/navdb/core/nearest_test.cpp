// The nearest lists: distance cut, runway filter, fill limit, throttle and the poles.
#include <gtest/gtest.h>

#include <vector>

#include "guidance/nav_math.h"
#include "navdb/database.h"
#include "navdb/index_build.h"
#include "navdb/nearest.h"
#include "platform/platform.h"
#include "small_db.h"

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

}  // namespace
