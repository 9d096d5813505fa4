/*
 * Checks the geographic and runway helpers against each other and against fixed values.
 * DestinationPoint is checked by measuring its result back with GreatCircleDistanceKm and
 * InitialBearing. ComputeRunwayGeometry is checked for the end offsets, end coordinates, slope and
 * labels it fills into a RunwayRecord. CentreLine, RunwayLabel and SortRunwaysLongestFirst are
 * checked against hand-worked rows.
 */
#include "navdb/runway_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "guidance/nav_math.h"

namespace {

TEST(DestinationPoint, TravelsTheDistanceAlongTheBearing) {
  struct Row {
    double lat, lon, km, bearing;
  };
  const Row rows[] = {{55.0, 37.0, 1.5, 90}, {55.0, 37.0, 100, 270}, {-33.9, 151.2, 250, 45},
                      {10.0, 179.9, 50, 80},  // crosses the antimeridian eastward
                      {10.0, -179.9, 50, 280}, {0, 0, 500, 180}, {60, 10, 300, 315}};
  for (const Row& r : rows) {
    double lat, lon;
    DestinationPoint(r.lat, r.lon, r.km, r.bearing, &lat, &lon);
    // Each result longitude must lie in [-180, 180], including the rows that cross the
    // antimeridian, such as 179.9 east plus 50 km.
    EXPECT_GE(lon, -180.0);
    EXPECT_LE(lon, 180.0);
    // The tolerance grows with distance: 0.01 km plus 1e-4 of the leg, so the 250 km row allows
    // 0.035 km.
    EXPECT_NEAR(GreatCircleDistanceKm(r.lat, r.lon, lat, lon), r.km, 0.01 + r.km * 1e-4)
        << r.lat << " " << r.lon << " " << r.bearing;
    double b = InitialBearing(r.lat, r.lon, lat, lon, 0.0);
    // WrapSigned180 folds the difference into a signed half-turn, so bearings on either side of
    // north compare as close rather than about 360 apart.
    EXPECT_NEAR(std::fabs(WrapSigned180(b - r.bearing)), 0.0, 0.05) << r.bearing;
  }
  // A negative distance stays where it is; non-numbers give the start back.
  double lat, lon;
  // A negative distance gives the start point back, within rounding.
  DestinationPoint(20, 30, -5, 90, &lat, &lon);
  EXPECT_NEAR(lat, 20, 1e-9);
  EXPECT_NEAR(lon, 30, 1e-6);
  DestinationPoint(20, 30, NAN, 90, &lat, &lon);
  EXPECT_EQ(lat, 20);
  EXPECT_EQ(lon, 30);
}

TEST(RunwayGeometry, Heading270CentredOnTheReferencePoint) {
  RunwayRecord rwy{};
  rwy.length = 3000;
  rwy.heading = 270;
  rwy.primary_number = 27;
  rwy.secondary_number = 9;
  // Both coordinate pairs are the same point, so the two ends sit symmetrically about it.
  ComputeRunwayGeometry(55.0, 37.0, 55.0, 37.0, &rwy);
  // The primary threshold (runway 27) lies east of the centre, the far one west.
  EXPECT_NEAR(rwy.x1, 0.81, 0.005);
  EXPECT_NEAR(rwy.y1, 0.0, 0.005);
  EXPECT_NEAR(rwy.x2, -0.81, 0.005);
  EXPECT_NEAR(rwy.y2, 0.0, 0.005);
  EXPECT_GT(rwy.end_lon, 37.0);
  EXPECT_LT(rwy.far_lon, 37.0);
  EXPECT_NEAR(rwy.slope, 0.0, 0.01);
  // 0.81 is half of 3000 m in nautical miles (1500 / 1852 ≈ 0.81), so twice the largest offset
  // gives the full length, 1.62.
  EXPECT_NEAR(2 * RunwayMaxOffset(rwy), 1.62, 0.01);
  EXPECT_STREQ(rwy.primary_label, "27");
  // The secondary number 9 is zero-padded to two digits.
  EXPECT_STREQ(rwy.secondary_label, "09");
}

TEST(RunwayGeometry, CentreLine) {
  double slope, intercept;
  // For ends (1,2) and (3,6), the slope is (6-2)/(3-1) = 2 and the intercept is 2 - 1*2 = 0.
  CentreLine(1.0, 2.0, 3.0, 6.0, &slope, &intercept);
  EXPECT_DOUBLE_EQ(slope, 2.0);
  EXPECT_DOUBLE_EQ(intercept, 0.0);
  // Two ends with exactly equal east offsets.
  CentreLine(0.5, -1.0, 0.5, 1.0, &slope, &intercept);
  // With equal east offsets there is no division by zero: the slope takes a fixed large finite
  // value, checked exactly, and the intercept is still y1 - x1*slope.
  EXPECT_EQ(slope, 129639999.8664856);
  EXPECT_DOUBLE_EQ(intercept, -1.0 - 0.5 * 129639999.8664856);
}

TEST(RunwayGeometry, LabelsAndLongestFirst) {
  struct Row {
    uint8_t number, designator;
    const char* label;
  };
  // Designator 1 adds L and 2 adds R, while 0 and 3 add nothing; 200 is written in three digits
  // with no suffix.
  const Row rows[] = {{9, 1, "09L"}, {9, 2, "09R"}, {9, 3, "09"}, {9, 0, "09"},
                      {27, 2, "27R"}, {36, 1, "36L"}, {200, 1, "200"}};
  for (const Row& r : rows) {
    // Four bytes hold two digits, a letter and the terminator.
    char label[4];
    RunwayLabel(r.number, r.designator, label);
    EXPECT_STREQ(label, r.label) << int(r.number) << "/" << int(r.designator);
  }
  RunwayRecord runways[3]{};
  runways[0].length = 1500;
  runways[1].length = 3200;
  runways[2].length = 2400;
  // The records are reordered in place by descending length.
  SortRunwaysLongestFirst(runways, 3);
  EXPECT_EQ(runways[0].length, 3200);
  EXPECT_EQ(runways[1].length, 2400);
  EXPECT_EQ(runways[2].length, 1500);
}

}  // namespace
