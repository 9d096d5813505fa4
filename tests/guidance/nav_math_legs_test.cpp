// Cross-track and desired track of LEG and OBS legs (no variation grid loaded: variation 0).
#include <gtest/gtest.h>

#include "guidance/nav_math.h"

namespace {

TEST(NavMath, CrossTrackIsPositiveRightOfCourse) {
  // Leg along the equator eastbound; aircraft 0.1 degree south (right of course).
  LegCrossTrack x = LegCrossTrackKm(0, 0, 0, 1, -0.1, 0.5);
  EXPECT_NEAR(x.xtk_km, 11.1, 0.1);
  EXPECT_NEAR(x.distance_to_km, GreatCircleDistanceKm(-0.1, 0.5, 0, 1), 1e-9);
  EXPECT_NEAR(LegCrossTrackKm(0, 0, 0, 1, 0.1, 0.5).xtk_km, -11.1, 0.1);
  // OBS toward TO on course 090 (no database variation loaded): the same sides.
  EXPECT_NEAR(ObsCrossTrackKm(0, 1, -0.1, 0.5, 90.0), 11.1, 0.1);
  EXPECT_NEAR(ObsCrossTrackKm(0, 1, 0.1, 0.5, 90.0), -11.1, 0.1);
}

TEST(NavMath, AbeamDesiredTrackOnLegsAcrossBothMeridians) {
  struct Row {
    const char* name;
    double from_lon, to_lon, ac_lon, expected;
  } rows[] = {
      // Symmetric legs at 51 N: abeam the midpoint the great circle runs due east (west).
      {"east across 0", -1.0, 1.0, 0.0, 90.0},
      {"west across 0", 1.0, -1.0, 0.0, 270.0},
      {"east across 180", 179.0, -179.0, 180.0, 90.0},
      {"east away from both", 9.0, 11.0, 10.0, 90.0},
  };
  for (const Row& r : rows) {
    LegGeometry leg{51.0, r.from_lon, 51.0, r.to_lon, 0, 0};
    leg.true_course = InitialBearing(leg.from_lat, leg.from_lon, leg.to_lat, leg.to_lon, 0);
    leg.length_km = GreatCircleDistanceKm(leg.from_lat, leg.from_lon, leg.to_lat, leg.to_lon);
    // The aircraft on the great circle at the midpoint.
    double ac_lat = 51.0043;  // the great circle bulges north between the two ends
    LegCrossTrack x = LegCrossTrackKm(leg.from_lat, leg.from_lon, leg.to_lat, leg.to_lon, ac_lat, r.ac_lon);
    EXPECT_NEAR(AbeamDesiredTrack(leg, x.angle_at_to, x.distance_to_km), r.expected, 0.05) << r.name;
  }
}

}  // namespace
