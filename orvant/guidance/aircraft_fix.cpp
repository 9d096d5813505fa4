// Aircraft-state formulas over one snapshot.
#include "guidance/aircraft_fix.h"

#include <cmath>

#include "guidance/nav_math.h"

namespace {

// NaN and infinities become 0, so the range checks that follow compare real numbers.
double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

}  // namespace

AircraftFix SanitizeFix(const AircraftFix& raw) {
  AircraftFix a = raw;
  a.velocity_north = Finite(a.velocity_north);
  a.velocity_east = Finite(a.velocity_east);
  a.heading_true = Finite(a.heading_true);
  a.heading_mag = Finite(a.heading_mag);
  a.variation = Finite(a.variation);
  a.altitude_m = Finite(a.altitude_m);
  // A speed beyond anything that flies (about Mach 30) is a broken value, not a velocity.
  if (std::fabs(a.velocity_north) > 30000.0 || std::fabs(a.velocity_east) > 30000.0) {
    a.velocity_north = 0.0;
    a.velocity_east = 0.0;
  }
  // A heading beyond two turns, or a variation beyond 180 degrees, is taken as broken and set to
  // 0.
  if (std::fabs(a.heading_true) > 720.0) a.heading_true = 0.0;
  if (std::fabs(a.heading_mag) > 720.0) a.heading_mag = 0.0;
  if (std::fabs(a.variation) > 180.0) a.variation = 0.0;
  // A position counts only when both coordinates are finite and on the globe. Otherwise the
  // coordinates are zeroed and has_fix is false.
  a.has_fix = std::isfinite(a.lat) && std::isfinite(a.lon) && std::fabs(a.lat) <= 90.0 &&
              std::fabs(a.lon) <= 180.0;
  if (!a.has_fix) {
    a.lat = 0.0;
    a.lon = 0.0;
  }
  return a;
}

AircraftFix FixOf(const AircraftSnapshot& s) {
  AircraftFix a{};
  // Raw simulator units are scaled to degrees here, and has_fix is set by SanitizeFix rather than
  // in this function.
  a.lat = s.latitude_raw * kSimLatToDeg;
  a.lon = s.longitude_raw * kSimLonToDeg;
  a.velocity_north = s.velocity_north;
  a.velocity_east = s.velocity_east;
  a.heading_true = s.heading_true;
  a.heading_mag = s.heading_mag;
  a.variation = s.variation;
  a.altitude_m = s.altitude_m;
  a.on_ground = s.on_ground;
  return SanitizeFix(a);
}

double FixGroundSpeedKmh(const AircraftFix& a) {
  double n = a.velocity_north * kFtPerSecToKmh;
  double e = a.velocity_east * kFtPerSecToKmh;
  return std::sqrt(n * n + e * e);
}

int32_t FixGroundSpeedKnots(const AircraftFix& a, double divisor) {
  // A zero, negative or NaN divisor gives 0.
  if (!(divisor > 0.0)) return 0;
  return RoundHalfUp(FixGroundSpeedKmh(a) / divisor);
}

double FixTrueTrack(const AircraftFix& a, double gs_kmh) {
  // At 1 km/h or less, or with a NaN speed, the velocity gives no direction, so the true heading
  // is used instead.
  if (!(gs_kmh > 1.0)) return a.heading_true;
  // asin of the east share gives -90..90, and clamping keeps rounding from pushing the ratio past
  // 1. A southward velocity mirrors the result: for example, an east share of one half heading
  // south gives 180 - 30 = 150.
  double t = std::asin(ClampUnit(a.velocity_east * kFtPerSecToKmh / gs_kmh)) * kRadToDeg;
  if (a.velocity_north < 0.0) t = 180.0 - t;
  return Wrap360(t);
}

double FixDriftAngle(const AircraftFix& a) {
  double h = a.heading_true;
  // This is one step only, which brings into 0..360 any heading within one turn of that range.
  if (h > 360.0) {
    h -= 360.0;
  } else if (h < 0.0) {
    h += 360.0;
  }
  double gs = FixGroundSpeedKmh(a);
  // At 10 km/h or less, drift is reported as 0.
  if (gs <= 10.0) return 0.0;
  return WrapSigned180(FixTrueTrack(a, gs) - h);
}

double FixFrameOffset(const AircraftFix& a) { return a.variation - FixAircraftVariation(a); }

double FixMagneticTrack(const AircraftFix& a) {
  // For example, a true track of 95 on a true heading of 90 adds a drift of 5 to the magnetic
  // heading.
  double t = FixDriftAngle(a) + a.heading_mag + FixFrameOffset(a);
  if (t < 0.0) {
    t += 360.0;
  } else if (t > 360.0) {
    t -= 360.0;
  }
  return t;
}

double FixAircraftVariation(const AircraftFix& a) {
  // Variation is used only from 60 S to 74 N. Outside that band it is 0 here, so FixFrameOffset
  // then carries the whole variation.
  return (a.lat >= -60.0 && a.lat <= 74.0) ? a.variation : 0.0;
}

double FixHeadingToSteer(const AircraftFix& a, double xtk_nm, double dtk) {
  return HeadingToSteer(xtk_nm, FixGroundSpeedKmh(a) / kKmhPerKnot, dtk, FixDriftAngle(a));
}

double FixSimulatorHeading(const AircraftFix& a, double heading) {
  // This removes the frame offset that FixMagneticTrack adds, then wraps the result.
  return Wrap360(heading - FixFrameOffset(a));
}
