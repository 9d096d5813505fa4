// GreatCircleDistanceKm and InitialBearing against ellipsoidal geodesics (WGS84): over random
// pairs the differences stay within what a sphere of radius 6370.1448 km explains.
#include <GeographicLib/Geodesic.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "guidance/nav_math.h"

namespace {

TEST(NavMathGeodesic, SphereAgreesWithTheEllipsoidOnRandomPairs) {
  const GeographicLib::Geodesic& wgs84 = GeographicLib::Geodesic::WGS84();
  std::mt19937 rng(20240611);
  std::uniform_real_distribution<double> lat(-80.0, 80.0), lon(-180.0, 180.0), step(-15.0, 15.0);
  int compared = 0;
  double worst_rel = 0, worst_az = 0;
  for (int i = 0; i < 20000; ++i) {
    double lat1 = lat(rng), lon1 = lon(rng);
    double lat2 = std::fmax(-85.0, std::fmin(85.0, lat1 + step(rng)));
    double lon2 = WrapSigned180(lon1 + step(rng));
    double s12_m = 0, azi1 = 0, azi2 = 0;
    wgs84.Inverse(lat1, lon1, lat2, lon2, s12_m, azi1, azi2);
    if (s12_m < 10000.0) continue;  // below 10 km the zero-difference substitute dominates
    ++compared;
    double d = GreatCircleDistanceKm(lat1, lon1, lat2, lon2);
    // Flattening 1/298: the sphere's distances differ by at most about 0.6 %.
    double rel = std::fabs(d - s12_m / 1000.0) / (s12_m / 1000.0);
    worst_rel = std::fmax(worst_rel, rel);
    EXPECT_LT(rel, 0.006) << lat1 << "," << lon1 << " -> " << lat2 << "," << lon2;
    // Geodetic versus spherical azimuth: a few tenths of a degree at most on these legs.
    double b = InitialBearing(lat1, lon1, lat2, lon2, 0.0);
    double az = std::fabs(WrapSigned180(b - Wrap360(azi1)));
    worst_az = std::fmax(worst_az, az);
    EXPECT_LT(az, 0.25) << lat1 << "," << lon1 << " -> " << lat2 << "," << lon2;
    if (HasFailure()) break;
  }
  EXPECT_GT(compared, 19000);
  RecordProperty("worst_relative_distance", std::to_string(worst_rel));
  RecordProperty("worst_azimuth_deg", std::to_string(worst_az));
}

}  // namespace
