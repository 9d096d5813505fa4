// The navigator's spherical formulas, aircraft-state values, steering and display rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "guidance/nav_math.h"

namespace {

AircraftSnapshot g_ac;  // the aircraft the formulas below are given

void SetAircraft(double lat, double lon, double v_north_fps, double v_east_fps, double hdg_true,
                 double hdg_mag, double variation) {
  g_ac = AircraftSnapshot{};
  g_ac.latitude_raw = lat / kSimLatToDeg;
  g_ac.longitude_raw = lon / kSimLonToDeg;
  g_ac.velocity_north = v_north_fps;
  g_ac.velocity_east = v_east_fps;
  g_ac.heading_true = hdg_true;
  g_ac.heading_mag = hdg_mag;
  g_ac.variation = variation;
}

TEST(NavMath, WrapsOnceAndKeepsTheEnds) {
  EXPECT_EQ(Wrap360(360.0), 360.0);
  EXPECT_EQ(Wrap360(0.0), 0.0);
  EXPECT_DOUBLE_EQ(Wrap360(-0.5), 359.5);
  EXPECT_DOUBLE_EQ(Wrap360(361.0), 1.0);
  EXPECT_DOUBLE_EQ(WrapSigned180(190.0), -170.0);
  EXPECT_DOUBLE_EQ(WrapSigned180(-190.0), 170.0);
  EXPECT_EQ(WrapSigned180(180.0), 180.0);
}

TEST(NavMath, IdenticalPointsGiveASmallPositiveDistance) {
  for (double lat : {0.0, 45.0, -33.9, 89.99, -89.999}) {
    double d = GreatCircleDistanceKm(lat, 10.0, lat, 10.0);
    SCOPED_TRACE(lat);
    ASSERT_FALSE(std::isnan(d));
    EXPECT_GE(d, 0.0);
    EXPECT_LT(d * kKmToNm, 0.05);  // shown as 0.0 NM
  }
  // At the equator: 0.0001 degree of arc, about 0.006 NM.
  EXPECT_NEAR(GreatCircleDistanceKm(0, 0, 0, 0) * kKmToNm, 0.006, 0.0005);
}

TEST(NavMath, BearingAlongAMeridianIsJustOffNorthOrSouth) {
  double north = InitialBearing(10.0, 20.0, 11.0, 20.0, 0.0);
  EXPECT_GT(north, 0.0);
  EXPECT_NEAR(north, 0.0057 * std::cos(10.0 * std::numbers::pi / 180.0), 0.0003);
  double south = InitialBearing(11.0, 20.0, 10.0, 20.0, 0.0);
  EXPECT_LT(south, 180.0);
  EXPECT_GT(south, 179.99);
  // A variation is subtracted as usual: 0.0057 - 5 wraps to 355.0057.
  EXPECT_NEAR(InitialBearing(0.0, 20.0, 1.0, 20.0, 5.0), 355.0057, 0.0003);
}

TEST(NavMath, CrossingTheDateLineTakesTheShortWay) {
  double d = GreatCircleDistanceKm(0.0, 179.5, 0.0, -179.5);
  EXPECT_NEAR(d, kEarthRadiusKm * std::numbers::pi / 180.0, 0.01);
  EXPECT_NEAR(InitialBearing(0.0, 179.5, 0.0, -179.5, 0.0), 90.0, 1e-6);
  EXPECT_NEAR(InitialBearing(0.0, -179.5, 0.0, 179.5, 0.0), 270.0, 1e-6);
}

TEST(NavMath, BearingQuadrants) {
  struct Row {
    double lat2, lon2, expected;
  } rows[] = {{1, 1, 45.0}, {-1, 1, 135.0}, {-1, -1, 225.0}, {1, -1, 315.0}, {0, 1, 90.0}, {0, -1, 270.0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.lat2 << "," << r.lon2);
    EXPECT_NEAR(InitialBearing(0, 0, r.lat2, r.lon2, 0), r.expected, 0.01);
  }
}

TEST(NavMath, DisplayRounding) {
  struct Row {
    const char* name;
    int32_t (*fn)(double);
    double in;
    int32_t out;
  } rows[] = {
      {"bearing 359.6", RoundBearingDisplay, 359.6, 360},
      {"bearing 359.5", RoundBearingDisplay, 359.5, 359},
      {"bearing 123.5", RoundBearingDisplay, 123.5, 123},
      {"bearing 123.6", RoundBearingDisplay, 123.6, 124},
      {"degrees -0.6", RoundDegreesDisplay, -0.6, 359},
      {"degrees -0.4", RoundDegreesDisplay, -0.4, 0},
      {"degrees 359.5", RoundDegreesDisplay, 359.5, 360},
      {"degrees 359.4", RoundDegreesDisplay, 359.4, 359},
      {"degrees 360.6", RoundDegreesDisplay, 360.6, 1},
      {"half up 12.5", RoundHalfUp, 12.5, 13},
      {"half up 12.49", RoundHalfUp, 12.49, 12},
      {"half up nan", RoundHalfUp, NAN, 0},
  };
  for (const Row& r : rows) EXPECT_EQ(r.fn(r.in), r.out) << r.name;
}

// The intercept aims at a point on the course 20 s of flight ahead of abeam (at least 0.25 NM):
// correction = atan(xtk / look-ahead) in degrees, at most 45 degrees either way.
TEST(NavMath, InterceptCorrectionAimsAtALookAheadPointAndIsLimited) {
  struct Row {
    double xtk_nm, gs_kt, degrees;
  };
  const Row rows[] = {
      {0.0, 250, 0.0},
      {0.1, 250, 4.1182},     // look-ahead 1.3889 NM
      {1.0, 250, 35.7539},
      {-1.0, 250, -35.7539},
      {1.0, 120, 45.0},       // look-ahead 0.6667 NM: atan gives 56.3, beyond the limit
      {1.0, 450, 21.8014},    // look-ahead 2.5 NM
      {0.1, 30, 21.8014},     // look-ahead 0.1667 NM raised to 0.25 NM
      {5.0, 0, 45.0},         // standing: the least look-ahead
      {-80.0, 250, -45.0},
  };
  for (const Row& r : rows)
    EXPECT_NEAR(InterceptCorrection(r.xtk_nm, r.gs_kt), r.degrees, 1e-4) << r.xtk_nm << " " << r.gs_kt;
  // Grows with the cross-track on both sides, never beyond 45 degrees.
  for (double gs : {60.0, 120.0, 250.0, 450.0}) {
    double previous = -90;
    for (double x = -6; x <= 6; x += 0.01) {
      double c = InterceptCorrection(x, gs);
      EXPECT_GE(c, previous) << x << " " << gs;
      EXPECT_LE(std::fabs(c), 45.0);
      previous = c;
    }
  }
  EXPECT_EQ(InterceptCorrection(NAN, 250), 0.0);
}

TEST(NavMath, HeadingToSteerTakesOutTheCorrectionAndTheDrift) {
  SetAircraft(0, 0, 0, 0, 90, 90, 0);  // standing: no drift
  // Right of course turns left; left of course turns right.
  EXPECT_NEAR(HeadingToSteer(1.0, 250, 90.0, DriftAngle(g_ac)), 90.0 - 35.7539, 1e-4);
  EXPECT_NEAR(HeadingToSteer(-1.0, 250, 90.0, DriftAngle(g_ac)), 90.0 + 35.7539, 1e-4);
  EXPECT_NEAR(HeadingToSteer(0.0, 250, 90.0, 7.0), 83.0, 1e-12);  // 7 degrees of drift right
  // Wraps into 0..360.
  EXPECT_NEAR(HeadingToSteer(1.0, 250, 10.0, 0.0), 360.0 + 10.0 - 35.7539, 1e-4);
  EXPECT_NEAR(HeadingToSteer(-1.0, 250, 350.0, 0.0), 350.0 + 35.7539 - 360.0, 1e-4);
}

TEST(NavMath, TurnAnticipationAtOneHundredKnots) {
  double gs = 100 * 1.852;
  EXPECT_NEAR(TurnAnticipationNm(0, gs), 0.975 * gs * 0.00053996, 1e-4);
  EXPECT_NEAR(TurnAnticipationNm(0, gs), 0.0975, 0.0005);
  EXPECT_DOUBLE_EQ(TurnAnticipationNm(150, gs), TurnAnticipationNm(110, gs));
  EXPECT_DOUBLE_EQ(TurnAnticipationNm(-90, gs), TurnAnticipationNm(90, gs));
  EXPECT_GT(TurnAnticipationNm(90, gs), TurnAnticipationNm(45, gs));
}

TEST(NavMath, AircraftStateValues) {
  // 100 kt due east, heading 080 true / 075 magnetic: track 090, drift +10.
  double fps = 100 * 1.852 / kFtPerSecToKmh;
  SetAircraft(45.0, 7.0, 0.0, fps, 80.0, 75.0, 5.0);
  double lat, lon;
  PresentPosition(g_ac, &lat, &lon);
  EXPECT_NEAR(lat, 45.0, 1e-9);
  EXPECT_NEAR(lon, 7.0, 1e-9);
  EXPECT_EQ(GroundSpeedKnots(g_ac, kKmhPerKnot), 100);
  EXPECT_NEAR(TrueTrack(g_ac, GroundSpeedKmh(g_ac)), 90.0, 1e-6);
  EXPECT_NEAR(DriftAngle(g_ac), 10.0, 1e-6);
  EXPECT_NEAR(MagneticTrack(g_ac), 85.0, 1e-6);
  EXPECT_EQ(MagneticTrackDisplay(g_ac), 85);
  EXPECT_EQ(AircraftVariation(g_ac), 5.0);

  // Southbound: track 180 - asin(...).
  SetAircraft(45.0, 7.0, -fps, 0.0, 180.0, 180.0, 0.0);
  EXPECT_NEAR(TrueTrack(g_ac, GroundSpeedKmh(g_ac)), 180.0, 1e-6);

  // On the ground (<= 10 km/h) the drift is 0 and the track is the heading.
  SetAircraft(45.0, 7.0, 1.0, 2.0, 123.0, 120.0, 3.0);
  EXPECT_EQ(DriftAngle(g_ac), 0.0);
  EXPECT_EQ(MagneticTrack(g_ac), 120.0);

  // Variation at the aircraft only within 60 S .. 74 N.
  struct Row {
    double lat, expected;
  } rows[] = {{74.0, 3.0}, {74.01, 0.0}, {-60.0, 3.0}, {-60.01, 0.0}};
  for (const Row& r : rows) {
    SetAircraft(r.lat, 0, 0, 0, 0, 0, 3.0);
    EXPECT_EQ(AircraftVariation(g_ac), r.expected) << r.lat;
  }
}

}  // namespace
