// Angles, great-circle distance and bearing, aircraft-state formulas, steering and the display
// rounding rules.
#include "guidance/nav_math.h"

#include <cmath>

#include "guidance/aircraft_state.h"

namespace {

// x truncated toward zero as a whole number; 0 for a value that is not a number, and held
// within the 64-bit range so no conversion overflows.
int64_t TruncToInt(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 9.0e18) return static_cast<int64_t>(9.0e18);
  if (x <= -9.0e18) return static_cast<int64_t>(-9.0e18);
  return static_cast<int64_t>(x);
}

double ClampUnit(double x) { return x > 1.0 ? 1.0 : (x < -1.0 ? -1.0 : x); }

int32_t ToInt32(int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

}  // namespace

double WrapSigned180(double a) {
  if (a > 180.0) a -= 360.0;
  if (a < -180.0) a += 360.0;
  return a;
}

double Wrap360(double a) {
  if (a > 360.0) a -= 360.0;
  if (a < 0.0) a += 360.0;
  return a;
}

double GreatCircleDistanceKm(double lat1, double lon1, double lat2, double lon2) {
  double dlon = WrapSigned180(lon1 - lon2);
  if (dlon == 0.0) dlon = kZeroLonSubstitute;
  double x = std::cos(dlon * kDegToRadB) * std::cos(lat2 * kDegToRadA) * std::cos(lat1 * kDegToRadA) +
             std::sin(lat2 * kDegToRadA) * std::sin(lat1 * kDegToRadA);
  // Near the poles the sum can come out a hair above 1 for (nearly) identical points; the
  // arccosine of that would be no number at all.
  double d = std::acos(ClampUnit(x)) * kEarthRadiusKm;
  return std::fabs(d);
}

double InitialBearing(double lat1, double lon1, double lat2, double lon2, double variation) {
  double dlon = WrapSigned180(lon2 - lon1);
  if (dlon == 0.0) dlon = kZeroLonSubstitute;
  // The cotangent of the bearing.
  double g = (std::tan(lat2 * kDegToRadB) * std::cos(lat1 * kDegToRadA) -
              std::sin(lat1 * kDegToRadA) * std::cos(dlon * kDegToRadB)) /
             std::sin(dlon * kDegToRadB);
  if (g > kCotangentClamp) g = kCotangentClamp;
  if (g < -kCotangentClamp) g = -kCotangentClamp;
  double theta = std::atan(1.0 / g) * kRadToDeg;  // a zero g gives +-90 by the sign of the zero
  if ((dlon < 0.0 && g > 0.0) || (dlon > 0.0 && g < 0.0)) theta += 180.0;
  theta -= variation;
  if (theta > 360.0) theta -= 360.0;
  if (theta < 0.0) theta += 360.0;
  return theta;
}

// ---------------------------------------------------------------- aircraft state

void PresentPosition(double* lat, double* lon) {
  if (lat) *lat = g_aircraft.latitude_raw * kSimLatToDeg;
  if (lon) *lon = g_aircraft.longitude_raw * kSimLonToDeg;
}

double GroundSpeedKmh() {
  double n = g_aircraft.velocity_north * kFtPerSecToKmh;
  double e = g_aircraft.velocity_east * kFtPerSecToKmh;
  return std::sqrt(n * n + e * e);
}

int32_t GroundSpeedKnots(double divisor) {
  if (!(divisor > 0.0)) return 0;
  return RoundHalfUp(GroundSpeedKmh() / divisor);
}

double TrueTrack(double gs_kmh) {
  if (!(gs_kmh > 1.0)) return g_aircraft.heading_true;
  // The ratio can exceed 1 by a rounding step when the track is due east or west.
  double t = std::asin(ClampUnit(g_aircraft.velocity_east * kFtPerSecToKmh / gs_kmh)) * kRadToDeg;
  if (g_aircraft.velocity_north < 0.0) t = 180.0 - t;
  return Wrap360(t);
}

double DriftAngle() {
  double h = g_aircraft.heading_true;
  if (h > 360.0) {
    h -= 360.0;
  } else if (h < 0.0) {
    h += 360.0;
  }
  double gs = GroundSpeedKmh();
  if (gs <= 10.0) return 0.0;
  return WrapSigned180(TrueTrack(gs) - h);
}

double MagneticTrack() {
  double t = DriftAngle() + g_aircraft.heading_mag;
  if (t < 0.0) {
    t += 360.0;
  } else if (t > 360.0) {
    t -= 360.0;
  }
  return t;
}

int32_t MagneticTrackDisplay() { return RoundDegreesDisplay(DriftAngle() + g_aircraft.heading_mag); }

double AircraftVariation() {
  double lat = 0.0;
  PresentPosition(&lat, nullptr);
  return (lat >= -60.0 && lat <= 74.0) ? g_aircraft.variation.Load() : 0.0;
}

// ---------------------------------------------------------------- steering

double HeadingToSteer(double xtk_nm, double dis_nm, double dtk) {
  double look = dis_nm < 10.0 ? dis_nm : 10.0;
  if (look < 0.0001) look = 0.0001;
  // The arctangent's radians are taken as degrees: at most 1.5708 degrees of correction.
  double correction = std::atan(xtk_nm / look * kInterceptGain);
  double s = dtk - correction - DriftAngle();
  if (s > 360.0) s -= 360.0;
  if (s < 0.0) s += 360.0;
  return s;
}

double TurnAnticipationNm(double turn, double gs_kmh) {
  constexpr double kFixedLead = 0.9750000231795847;  // 0.975 held in single precision
  turn = std::fabs(turn);
  if (turn > 110.0) turn = 110.0;
  return ((std::tan(turn * kHalfAngleFactor) * gs_kmh * 0.0222189090306417) + kFixedLead) *
         gs_kmh * kAnticipationScale;
}

// ---------------------------------------------------------------- display rounding

int32_t RoundHalfUp(double x) {
  int64_t n = TruncToInt(x * 100.0);
  return ToInt32(n / 100 + (n % 100 >= 50 ? 1 : 0));
}

int32_t RoundDegreesDisplay(double x) {
  int32_t r = RoundHalfUp(std::fabs(x));
  if (x < 0.0) r = -r;
  if (r < 0) r += 360;
  if (r > 360) r -= 360;
  return r;
}

int32_t RoundBearingDisplay(double x) {
  int64_t tenths = TruncToInt(x * 10.0) % 10;
  int64_t r = tenths < 6 ? TruncToInt(x) : TruncToInt(x + 1.0);
  if (r < 0) r += 360;
  if (r > 360) r -= 360;
  return ToInt32(r);
}
