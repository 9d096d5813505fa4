// Angles, great-circle distance and bearing, turn anticipation and the display rounding rules.
#include "core/sphere_math.h"

#include <cmath>


namespace {

// x truncated toward zero as a whole number; 0 for a value that is not a number, and held
// within the 64-bit range so no conversion overflows.
int64_t TruncToInt(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 9.0e18) return static_cast<int64_t>(9.0e18);
  if (x <= -9.0e18) return static_cast<int64_t>(-9.0e18);
  return static_cast<int64_t>(x);
}

int32_t ToInt32(int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

}  // namespace

double ClampUnit(double x) { return x > 1.0 ? 1.0 : (x < -1.0 ? -1.0 : x); }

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
