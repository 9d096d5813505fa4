#include "navdb/runway_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/sphere_math.h"

namespace {

// Degree/radian factors of the destination point and the runway diagram.
constexpr double kRadPerDeg = kDegToRadA;
constexpr double kDegPerRad = kRadToDegAbeam;  // 57.29578

}  // namespace

namespace {

// What every destination from one start point at one distance shares: the sines and cosines of
// the start latitude and of the angular distance.
struct DestinationStart {
  double lat, lon;
  bool usable;  // start and distance are numbers
  double phi1, sin_phi1, cos_phi1, sin_delta, cos_delta;
};

DestinationStart StartFrom(double lat, double lon, double distance_km) {
  DestinationStart s{};
  s.lat = lat;
  s.lon = lon;
  s.usable = std::isfinite(lat) && std::isfinite(lon) && std::isfinite(distance_km);
  if (!s.usable) return s;
  double delta = std::max(distance_km, 0.0) * kInverseEarthRadius;
  s.phi1 = lat * kRadPerDeg;
  s.sin_phi1 = std::sin(s.phi1);
  s.cos_phi1 = std::cos(s.phi1);
  s.sin_delta = std::sin(delta);
  s.cos_delta = std::cos(delta);
  return s;
}

void DestinationAlong(const DestinationStart& s, double bearing_deg, double* out_lat,
                      double* out_lon) {
  *out_lat = s.lat;
  *out_lon = s.lon;
  if (!s.usable || !std::isfinite(bearing_deg)) return;
  double theta = bearing_deg * kRadPerDeg;
  double sum = s.sin_phi1 * s.cos_delta + s.cos_phi1 * s.sin_delta * std::cos(theta);
  double phi2 = std::asin(std::clamp(sum, -1.0, 1.0));
  double denom = std::cos(phi2) * s.cos_phi1;
  double c = 1.0;  // at a pole every longitude is the same point: keep the start longitude
  if (denom != 0.0) {
    c = (s.cos_delta - s.sin_phi1 * std::sin(phi2)) / denom;
    if (!std::isfinite(c)) c = 1.0;
    c = std::clamp(c, -1.0, 1.0);
  }
  double lon1 = s.lon < 0 ? s.lon + 360.0 : s.lon;
  double turn = std::acos(c) * kDegPerRad;
  double lon2 = bearing_deg <= 180.0 ? lon1 + turn : lon1 - turn;
  if (lon2 > 180.0) lon2 -= 360.0;
  *out_lat = phi2 * kDegPerRad;
  *out_lon = lon2;
}

}  // namespace

void DestinationPoint(double lat, double lon, double distance_km, double bearing_deg,
                      double* out_lat, double* out_lon) {
  DestinationAlong(StartFrom(lat, lon, distance_km), bearing_deg, out_lat, out_lon);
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

// The airport reference point with the sine and cosine of its latitude, which the offsets of
// all its runway ends share.
struct ReferencePoint {
  double lat, lon;
  double cos_lat, sin_lat;  // of lat * kDegToRadA
};

ReferencePoint ReferenceFrom(double lat, double lon) {
  // Consecutive runways belong to the same airport: its sine and cosine are kept.
  thread_local ReferencePoint last{0.0, 0.0, std::cos(0.0), std::sin(0.0)};
  if (!(lat == last.lat && lon == last.lon && std::signbit(lat) == std::signbit(last.lat))) {
    last = ReferencePoint{lat, lon, std::cos(lat * kDegToRadA), std::sin(lat * kDegToRadA)};
  }
  return last;
}

// East and north offsets in NM of a point from the airport reference point: the distance and
// the initial bearing (variation 0) of the navigation math, GreatCircleDistanceKm and
// InitialBearing, worked out with the same operations in the same order, only without
// computing the reference latitude's sine and cosine again for every point.
void LocalOffset(const ReferencePoint& ref, double lat, double lon, double* x, double* y) {
  // InitialBearing(ref.lat, ref.lon, lat, lon, 0.0)
  double dlon = WrapSigned180(lon - ref.lon);
  if (dlon == 0.0) dlon = kZeroLonSubstitute;
  double g = (std::tan(lat * kDegToRadB) * ref.cos_lat - ref.sin_lat * std::cos(dlon * kDegToRadB)) /
             std::sin(dlon * kDegToRadB);
  if (g > kCotangentClamp) g = kCotangentClamp;
  if (g < -kCotangentClamp) g = -kCotangentClamp;
  double bearing = std::atan(1.0 / g) * kRadToDeg;
  if ((dlon < 0.0 && g > 0.0) || (dlon > 0.0 && g < 0.0)) bearing += 180.0;
  bearing -= 0.0;
  if (bearing > 360.0) bearing -= 360.0;
  if (bearing < 0.0) bearing += 360.0;

  // GreatCircleDistanceKm(ref.lat, ref.lon, lat, lon)
  double back = WrapSigned180(ref.lon - lon);
  if (back == 0.0) back = kZeroLonSubstitute;
  double sum = std::cos(back * kDegToRadB) * std::cos(lat * kDegToRadA) * ref.cos_lat +
               std::sin(lat * kDegToRadA) * ref.sin_lat;
  double unit = sum > 1.0 ? 1.0 : (sum < -1.0 ? -1.0 : sum);
  double km = std::fabs(std::acos(unit) * kEarthRadiusKm);

  double d = km * kKmToNm;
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
  DestinationStart centre = StartFrom(centre_lat, centre_lon, half_km);
  DestinationAlong(centre, heading, &rwy->far_lat, &rwy->far_lon);
  DestinationAlong(centre, back, &rwy->end_lat, &rwy->end_lon);

  ReferencePoint ref = ReferenceFrom(airport_lat, airport_lon);
  LocalOffset(ref, rwy->end_lat, rwy->end_lon, &rwy->x1, &rwy->y1);
  LocalOffset(ref, rwy->far_lat, rwy->far_lon, &rwy->x2, &rwy->y2);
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
  // An airport's few runways: a stable insertion sort, without the library's buffer.
  constexpr int32_t kFew = 16;
  if (count <= kFew) {
    for (int32_t i = 1; i < count; ++i) {
      if (!(runways[i].length > runways[i - 1].length)) continue;
      const RunwayRecord held = runways[i];
      int32_t j = i;
      for (; j > 0 && held.length > runways[j - 1].length; --j) runways[j] = runways[j - 1];
      runways[j] = held;
    }
    return;
  }
  std::stable_sort(runways, runways + count,
                   [](const RunwayRecord& a, const RunwayRecord& b) { return a.length > b.length; });
}

void CompleteRunwayGeometry(AirportRecord* airport) {
  if (airport == nullptr || airport->runway_geometry_pending == 0) return;
  airport->runway_geometry_pending = 0;
  double extent = 0;
  const int32_t count = airport->runways != nullptr ? airport->runway_count : 0;
  for (int32_t i = 0; i < count; ++i) {
    RunwayRecord* rwy = &airport->runways[i];
    const double centre_lat = rwy->end_lat, centre_lon = rwy->end_lon;
    ComputeRunwayGeometry(airport->lat, airport->lon, centre_lat, centre_lon, rwy);
    double m = RunwayMaxOffset(*rwy);
    if (m > extent) extent = m;
  }
  airport->diagram_extent = 2.0 * extent;
}
