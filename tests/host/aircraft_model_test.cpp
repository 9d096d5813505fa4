// The aircraft behind the token variables: flying, turning with the autopilot, token units.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "aircraft_model.h"
#include "civil_time.h"
#include "gauge_interface.h"

namespace host {
namespace {

double DistanceNm(double lat1, double lon1, double lat2, double lon2) {
  const double r = 3.14159265358979323846 / 180;
  double a = std::sin((lat2 - lat1) * r / 2), b = std::sin((lon2 - lon1) * r / 2);
  double h = a * a + std::cos(lat1 * r) * std::cos(lat2 * r) * b * b;
  return 2 * std::asin(std::sqrt(h)) * kEarthRadiusKm / kKmPerNm;
}

TEST(AircraftModel, SixtySecondsNorthAt120KnotsIsTwoMiles) {
  Aircraft a;
  a.latitude_deg = 55.5;
  a.longitude_deg = 37.25;
  a.ground_speed_kt = 120;
  a.track_deg = 0;
  for (int frame = 0; frame < 1200; ++frame) FlyStep(&a, 50);  // 60 s of 50 ms frames
  EXPECT_NEAR(DistanceNm(55.5, 37.25, a.latitude_deg, a.longitude_deg), 2.0, 1e-9);
  EXPECT_NEAR(a.longitude_deg, 37.25, 1e-12);
  EXPECT_GT(a.latitude_deg, 55.5);
}

// The autopilot's turn: it rolls in over 3 s (the rate of turn grows by 1 degree per second
// each second), turns at most at standard rate, and rolls out onto the heading without passing it.
TEST(AircraftModel, FollowsAutopilotHeadingRollingInUpToStandardRate) {
  Aircraft a;
  a.ground_speed_kt = 200;
  a.track_deg = a.heading_deg = 10;
  a.variation_deg = 5;  // east: magnetic 85 is true 90
  a.follow_autopilot = true;
  a.have_autopilot_heading = true;
  a.autopilot_heading_mag = 85;
  // 1 s of 50 ms frames: rates 0.05, 0.10 ... 1.00 degrees per second, 0.525 degrees turned.
  for (int frame = 0; frame < 20; ++frame) FlyStep(&a, 50);
  EXPECT_NEAR(a.turn_rate_dps, 1.0, 1e-9);
  EXPECT_NEAR(a.track_deg, 10 + 0.05 * 0.05 * (20 * 21 / 2), 1e-9);
  double previous = a.track_deg, fastest = 0;
  for (int frame = 0; frame < 1200; ++frame) {  // one minute
    FlyStep(&a, 50);
    fastest = std::max(fastest, (a.track_deg - previous) / 0.05);
    ASSERT_LE(a.track_deg, 90 + 1e-9) << frame;  // never beyond the heading asked for
    previous = a.track_deg;
  }
  EXPECT_NEAR(fastest, 3.0, 1e-9);  // standard rate, not more
  EXPECT_NEAR(a.track_deg, 90, 1e-3);
  EXPECT_NEAR(a.heading_deg, a.track_deg, 1e-9);
}

TEST(AircraftModel, TurnsTheShortWayAcrossNorth) {
  Aircraft a;
  a.track_deg = a.heading_deg = 350;
  a.follow_autopilot = a.have_autopilot_heading = true;
  a.autopilot_heading_mag = 20;
  for (int frame = 0; frame < 60; ++frame) FlyStep(&a, 50);  // 3 s: right, rolling in
  EXPECT_GT(a.track_deg, 350);
  EXPECT_NEAR(a.turn_rate_dps, 3.0, 1e-9);
  for (int frame = 0; frame < 1200; ++frame) FlyStep(&a, 50);
  EXPECT_NEAR(a.track_deg, 20, 1e-3);
}

TEST(AircraftModel, WithoutFollowingTheTrackHolds) {
  Aircraft a;
  a.track_deg = 123;
  a.have_autopilot_heading = true;
  a.autopilot_heading_mag = 10;
  FlyStep(&a, 50);
  EXPECT_EQ(a.track_deg, 123);
}

TEST(AircraftModel, TokensInTheNavigatorsUnits) {
  Aircraft a;
  a.latitude_deg = 45;
  a.longitude_deg = -90;
  a.altitude_ft = 3280.839895013123;
  a.ground_speed_kt = 100;
  a.track_deg = 90;
  a.heading_deg = 80;
  a.variation_deg = -10;  // west
  a.on_ground = false;
  CivilTime t{};
  ASSERT_TRUE(ParseCivilTime("2004-02-01T23:59:58", &t));
  a.utc_epoch_ms = EpochMsFromCivil(t);
  a.utc_set_at_ms = 1000;
  EXPECT_NEAR(TokenValue(a, TOKEN_LATITUDE, 0) * 8.998425275576774e-6, 45, 1e-12);
  EXPECT_NEAR(TokenValue(a, TOKEN_LONGITUDE, 0) * 360 / 281474976710656.0, -90, 1e-12);
  EXPECT_NEAR(TokenValue(a, TOKEN_ALTITUDE, 0), 1000, 1e-9);
  EXPECT_NEAR(TokenValue(a, TOKEN_GROUND_VELOCITY_NORTH, 0), 0, 1e-9);
  EXPECT_NEAR(TokenValue(a, TOKEN_GROUND_VELOCITY_EAST, 0), 168.78098571, 1e-6);
  EXPECT_EQ(TokenValue(a, TOKEN_TRUE_HEADING, 0), 80);
  EXPECT_EQ(TokenValue(a, TOKEN_MAGNETIC_HEADING, 0), 90);
  EXPECT_EQ(TokenValue(a, TOKEN_MAGNETIC_VARIATION, 0), -10);
  EXPECT_EQ(TokenValue(a, TOKEN_ON_GROUND, 0), 0);
  EXPECT_EQ(TokenValue(a, 12345, 0), 0);
  // 3.5 s after the clock was set: 2004-02-02T00:00:01.5, day 33.
  uint64_t now = 4500;
  EXPECT_EQ(TokenValue(a, TOKEN_UTC_HOUR, now), 0);
  EXPECT_EQ(TokenValue(a, TOKEN_UTC_MINUTE, now), 0);
  EXPECT_EQ(TokenValue(a, TOKEN_SECONDS, now), 1.5);
  EXPECT_EQ(TokenValue(a, TOKEN_UTC_DAY_OF_YEAR, now), 33);
  EXPECT_EQ(TokenValue(a, TOKEN_UTC_YEAR, now), 2004);
}

TEST(CivilTime, ParsesOnlyRealDates) {
  CivilTime t{};
  EXPECT_TRUE(ParseCivilTime("2004-02-29T00:00:00", &t));
  EXPECT_FALSE(ParseCivilTime("2003-02-29T00:00:00", &t));
  EXPECT_FALSE(ParseCivilTime("2004-13-01T00:00:00", &t));
  EXPECT_FALSE(ParseCivilTime("2004-01-01T24:00:00", &t));
  EXPECT_FALSE(ParseCivilTime("2004-01-01 00:00:00", &t));
  EXPECT_FALSE(ParseCivilTime("2004-01-01T00:00:0", &t));
  EXPECT_FALSE(ParseCivilTime("", &t));
  CivilTime u = CivilFromEpochMs(EpochMsFromCivil({2004, 12, 31, 23, 59, 59, 999, 0, 0}));
  EXPECT_EQ(u.day_of_year, 366);
  EXPECT_EQ(u.day_of_week, 5);  // a Friday
  EXPECT_EQ(u.millisecond, 999);
}

}  // namespace
}  // namespace host
