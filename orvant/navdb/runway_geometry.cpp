#include "navdb/runway_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "guidance/nav_math.h"

namespace {

// Degree/radian factors of the destination point and the runway diagram.
constexpr double kRadPerDeg = kDegToRadA;
constexpr double kDegPerRad = kRadToDegAbeam;  // 57.29578

}  // namespace

void DestinationPoint(double lat, double lon, double distance_km, double bearing_deg,
                      double* out_lat, double* out_lon) {
  *out_lat = lat;
  *out_lon = lon;
  if (!std::isfinite(lat) || !std::isfinite(lon) || !std::isfinite(distance_km) ||
      !std::isfinite(bearing_deg)) {
    return;
  }
  double delta = std::max(distance_km, 0.0) * kInverseEarthRadius;
  double phi1 = lat * kRadPerDeg;
  double theta = bearing_deg * kRadPerDeg;
  double s = std::sin(phi1) * std::cos(delta) + std::cos(phi1) * std::sin(delta) * std::cos(theta);
  double phi2 = std::asin(std::clamp(s, -1.0, 1.0));
  double denom = std::cos(phi2) * std::cos(phi1);
  double c = 1.0;  // at a pole every longitude is the same point: keep the start longitude
  if (denom != 0.0) {
    c = (std::cos(delta) - std::sin(phi1) * std::sin(phi2)) / denom;
    if (!std::isfinite(c)) c = 1.0;
    c = std::clamp(c, -1.0, 1.0);
  }
  double lon1 = lon < 0 ? lon + 360.0 : lon;
  double turn = std::acos(c) * kDegPerRad;
  double lon2 = bearing_deg <= 180.0 ? lon1 + turn : lon1 - turn;
  if (lon2 > 180.0) lon2 -= 360.0;
  *out_lat = phi2 * kDegPerRad;
  *out_lon = lon2;
}

const char* DesignatorLetter(uint8_t designator) {
  if (designator == 1) return "L";
  if (designator == 2) return "R";
  return "";
}

void RunwayLabel(uint8_t number, uint8_t designator, char out[4]) {
  // "%02d" of the number and the letter, cut to three characters.
  char text[8];
  int n = 0;
  if (number >= 100) text[n++] = static_cast<char>('0' + number / 100);
  text[n++] = static_cast<char>('0' + number / 10 % 10);
  text[n++] = static_cast<char>('0' + number % 10);
  const char* letter = DesignatorLetter(designator);
  if (*letter) text[n++] = *letter;
  if (n > 3) n = 3;
  std::memcpy(out, text, static_cast<size_t>(n));
  out[n] = '\0';
}

namespace {

// East and north offsets in NM of a point from the airport reference point.
void LocalOffset(double airport_lat, double airport_lon, double lat, double lon, double* x,
                 double* y) {
  double bearing = InitialBearing(airport_lat, airport_lon, lat, lon, 0.0);
  double d = GreatCircleDistanceKm(airport_lat, airport_lon, lat, lon) * kKmToNm;
  *x = d * std::sin(bearing * kRadPerDeg);
  *y = d * std::cos(bearing * kRadPerDeg);
}

}  // namespace

void ComputeRunwayGeometry(double airport_lat, double airport_lon, double centre_lat,
                           double centre_lon, RunwayRecord* rwy) {
  double half_km = static_cast<double>(rwy->length) * 0.0005;
  double heading = rwy->heading;
  double back = heading + 180.0;
  if (back > 360.0) back -= 360.0;
  else if (back < 0.0) back += 360.0;
  DestinationPoint(centre_lat, centre_lon, half_km, heading, &rwy->far_lat, &rwy->far_lon);
  DestinationPoint(centre_lat, centre_lon, half_km, back, &rwy->end_lat, &rwy->end_lon);

  LocalOffset(airport_lat, airport_lon, rwy->end_lat, rwy->end_lon, &rwy->x1, &rwy->y1);
  LocalOffset(airport_lat, airport_lon, rwy->far_lat, rwy->far_lon, &rwy->x2, &rwy->y2);
  CentreLine(rwy->x1, rwy->y1, rwy->x2, rwy->y2, &rwy->slope, &rwy->intercept);

  RunwayLabel(rwy->primary_number, rwy->primary_designator, rwy->primary_label);
  RunwayLabel(rwy->secondary_number, rwy->secondary_designator, rwy->secondary_label);
}

void CentreLine(double x1, double y1, double x2, double y2, double* slope, double* intercept) {
  *slope = x2 != x1 ? (y2 - y1) / (x2 - x1) : kVerticalRunwaySlope;
  *intercept = y1 - x1 * *slope;
}

double RunwayMaxOffset(const RunwayRecord& rwy) {
  return std::max({std::fabs(rwy.x1), std::fabs(rwy.x2), std::fabs(rwy.y1), std::fabs(rwy.y2)});
}

void SortRunwaysLongestFirst(RunwayRecord* runways, int32_t count) {
  if (runways == nullptr || count < 2) return;
  std::stable_sort(runways, runways + count,
                   [](const RunwayRecord& a, const RunwayRecord& b) { return a.length > b.length; });
}
