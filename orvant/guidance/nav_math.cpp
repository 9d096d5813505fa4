// The aircraft's position, speed, track and drift from a snapshot, and the heading to steer.
#include "guidance/nav_math.h"

#include <cmath>

// ---------------------------------------------------------------- aircraft state

void PresentPosition(const AircraftSnapshot& a, double* lat, double* lon) {
  if (lat) *lat = a.latitude_raw * kSimLatToDeg;
  if (lon) *lon = a.longitude_raw * kSimLonToDeg;
}

double GroundSpeedKmh(const AircraftSnapshot& a) {
  double n = a.velocity_north * kFtPerSecToKmh;
  double e = a.velocity_east * kFtPerSecToKmh;
  return std::sqrt(n * n + e * e);
}

int32_t GroundSpeedKnots(const AircraftSnapshot& a, double divisor) {
  // The negated test also catches NaN, so a zero, negative or NaN divisor gives 0 instead of a
  // division.
  if (!(divisor > 0.0)) return 0;
  return RoundHalfUp(GroundSpeedKmh(a) / divisor);
}

double TrueTrack(const AircraftSnapshot& a, double gs_kmh) {
  // At 1 km/h or less the velocity gives no usable direction, so the heading stands in; a NaN
  // speed also lands here.
  if (!(gs_kmh > 1.0)) return a.heading_true;
  // The ratio can exceed 1 by a rounding step when the track is due east or west.
  double t = std::asin(ClampUnit(a.velocity_east * kFtPerSecToKmh / gs_kmh)) * kRadToDeg;
  // asin only covers -90..90, east positive; a southward velocity mirrors it, so 30 with north
  // negative becomes 150.
  if (a.velocity_north < 0.0) t = 180.0 - t;
  return Wrap360(t);
}

double DriftAngle(const AircraftSnapshot& a) {
  double h = a.heading_true;
  // One step brings the heading into 0..360 before it is subtracted; WrapSigned180 then keeps the
  // drift within -180..180.
  if (h > 360.0) {
    h -= 360.0;
  } else if (h < 0.0) {
    h += 360.0;
  }
  double gs = GroundSpeedKmh(a);
  if (gs <= 10.0) return 0.0;
  return WrapSigned180(TrueTrack(a, gs) - h);
}

double FrameOffset(const AircraftSnapshot& a) { return a.variation - AircraftVariation(a); }

double NavigatorHeading(const AircraftSnapshot& a) { return Wrap360(a.heading_mag + FrameOffset(a)); }

double MagneticTrack(const AircraftSnapshot& a) {
  // The heading in the navigator's frame plus the drift, wrapped by one step, so an exact 360
  // stays 360.
  double t = DriftAngle(a) + a.heading_mag + FrameOffset(a);
  if (t < 0.0) {
    t += 360.0;
  } else if (t > 360.0) {
    t -= 360.0;
  }
  return t;
}

int32_t MagneticTrackDisplay(const AircraftSnapshot& a) {
  return RoundDegreesDisplay(DriftAngle(a) + a.heading_mag + FrameOffset(a));
}

double AircraftVariation(const AircraftSnapshot& a) {
  double lat = 0.0;
  PresentPosition(a, &lat, nullptr);
  // Outside -60..74 the variation is 0, which makes the navigator's frame true there.
  return (lat >= -60.0 && lat <= 74.0) ? a.variation : 0.0;
}

// ---------------------------------------------------------------- steering

double InterceptCorrection(double xtk_nm, double gs_kt) {
  // Example: 120 kt gives 120 * 20 / 3600 = 0.667 NM; a 0.5 NM cross-track then gives atan(0.75) =
  // 36.9 degrees.
  double look = gs_kt * kInterceptLookAheadSeconds / 3600.0;
  // Below 45 kt (0.25 NM in 20 s) the floor applies; a NaN look-ahead takes the floor too.
  if (!(look >= kInterceptMinLookAheadNm)) look = kInterceptMinLookAheadNm;
  double c = std::atan(xtk_nm / look) * kRadToDeg;
  if (!std::isfinite(c)) return 0.0;
  if (c > kInterceptMaxDeg) c = kInterceptMaxDeg;
  if (c < -kInterceptMaxDeg) c = -kInterceptMaxDeg;
  return c;
}

double HeadingToSteer(double xtk_nm, double gs_kt, double dtk, double drift) {
  // Example: dtk 90, a correction of 36.9 (right of course) and a drift of 5 give a heading of
  // 48.1, turning left towards the course.
  double s = dtk - InterceptCorrection(xtk_nm, gs_kt) - drift;
  if (s > 360.0) s -= 360.0;
  if (s < 0.0) s += 360.0;
  return s;
}
