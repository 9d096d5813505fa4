// Aircraft-state formulas over one snapshot.
#include "guidance/aircraft_snapshot.h"

#include <cmath>

#include "guidance/aircraft_state.h"
#include "guidance/nav_math.h"

namespace {

// Replaces NaN and either infinity with 0, so the later sums and comparisons always get a number.
double Finite(double v) { return std::isfinite(v) ? v : 0.0; }
// Keeps the asin argument inside -1..1, because rounding can make the east component divided by
// ground speed come out slightly above 1.
double ClampUnit(double x) { return x > 1.0 ? 1.0 : (x < -1.0 ? -1.0 : x); }

}  // namespace

AircraftSnapshot SanitizeSnapshot(const AircraftSnapshot& raw) {
  AircraftSnapshot a = raw;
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
  // A heading within ±720 passes through unwrapped, and only a larger one is zeroed. The same
  // holds for a variation beyond ±180.
  if (std::fabs(a.heading_true) > 720.0) a.heading_true = 0.0;
  if (std::fabs(a.heading_mag) > 720.0) a.heading_mag = 0.0;
  if (std::fabs(a.variation) > 180.0) a.variation = 0.0;
  // Both coordinates must be finite and in range. Otherwise the position is set to 0,0 below, so
  // nothing downstream computes with a bad coordinate.
  a.has_fix = std::isfinite(a.lat) && std::isfinite(a.lon) && std::fabs(a.lat) <= 90.0 &&
              std::fabs(a.lon) <= 180.0;
  if (!a.has_fix) {
    a.lat = 0.0;
    a.lon = 0.0;
  }
  return a;
}

AircraftSnapshot SnapshotFromSimulator() {
  AircraftSnapshot a{};
  // The raw units are converted to degrees first, so the range check in SanitizeSnapshot sees
  // degrees.
  a.lat = g_aircraft.latitude_raw * kSimLatToDeg;
  a.lon = g_aircraft.longitude_raw * kSimLonToDeg;
  a.velocity_north = g_aircraft.velocity_north;
  a.velocity_east = g_aircraft.velocity_east;
  a.heading_true = g_aircraft.heading_true;
  a.heading_mag = g_aircraft.heading_mag;
  a.variation = g_aircraft.variation;
  a.altitude_m = g_aircraft.altitude_m;
  a.on_ground = g_aircraft.on_ground;
  return SanitizeSnapshot(a);
}

double SnapGroundSpeedKmh(const AircraftSnapshot& a) {
  double n = a.velocity_north * kFtPerSecToKmh;
  double e = a.velocity_east * kFtPerSecToKmh;
  return std::sqrt(n * n + e * e);
}

int32_t SnapGroundSpeedKnots(const AircraftSnapshot& a, double divisor) {
  // The !(x > 0) form also rejects a NaN divisor along with zero and negative ones, giving 0
  // knots.
  if (!(divisor > 0.0)) return 0;
  return RoundHalfUp(SnapGroundSpeedKmh(a) / divisor);
}

double SnapTrueTrack(const AircraftSnapshot& a, double gs_kmh) {
  // At 1 km/h or less (or NaN) the velocity gives no usable direction and would put a near-zero
  // divisor below, so the heading is used instead.
  if (!(gs_kmh > 1.0)) return a.heading_true;
  double t = std::asin(ClampUnit(a.velocity_east * kFtPerSecToKmh / gs_kmh)) * kRadToDeg;
  // asin gives -90..90 from the east share alone, and a southward velocity mirrors it. For
  // example, north negative with east half the speed gives asin 0.5 = 30, so 180 - 30 = 150.
  if (a.velocity_north < 0.0) t = 180.0 - t;
  return Wrap360(t);
}

double SnapDriftAngle(const AircraftSnapshot& a) {
  double h = a.heading_true;
  if (h > 360.0) {
    h -= 360.0;
  } else if (h < 0.0) {
    h += 360.0;
  }
  double gs = SnapGroundSpeedKmh(a);
  if (gs <= 10.0) return 0.0;
  return WrapSigned180(SnapTrueTrack(a, gs) - h);
}

double SnapMagneticTrack(const AircraftSnapshot& a) {
  // Magnetic heading 355 with drift +10 gives 365, which becomes 5.
  double t = SnapDriftAngle(a) + a.heading_mag;
  if (t < 0.0) {
    t += 360.0;
  } else if (t > 360.0) {
    t -= 360.0;
  }
  return t;
}

double SnapAircraftVariation(const AircraftSnapshot& a) {
  return (a.lat >= -60.0 && a.lat <= 74.0) ? a.variation : 0.0;
}

double SnapHeadingToSteer(const AircraftSnapshot& a, double xtk_nm, double dis_nm, double dtk) {
  // The look-ahead is the distance to TO capped at 10 NM and floored at 0.0001, which also catches
  // NaN, so the division stays finite. For example, xtk 1 NM at 20 NM gives look 10 and ratio 0.1
  // before the gain.
  double look = dis_nm < 10.0 ? dis_nm : 10.0;
  if (!(look >= 0.0001)) look = 0.0001;
  double correction = std::atan(xtk_nm / look * kInterceptGain);  // radians taken as degrees
  // The wraps below are single 360 steps, which cover the sum of a dtk in 0..360 and small
  // corrections.
  double s = dtk - correction - SnapDriftAngle(a);
  if (s > 360.0) s -= 360.0;
  if (s < 0.0) s += 360.0;
  return s;
}
