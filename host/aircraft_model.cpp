/*
 * Moves the aircraft and reads out its state for modules. FlyStep first turns track and heading
 * toward the autopilot's true target heading, limited both in rate and in how fast that rate
 * changes, and then moves the position along the track with GreatCircleStep. TokenValue turns the
 * stored state into module units only when asked, working out the UTC fields just for the clock
 * tokens. Angles pass through Normalize360 and NormalizeSigned180, so stored track, heading and
 * longitude stay in their ranges.
 */
#include "aircraft_model.h"

#include <cmath>

#include "civil_time.h"
#include "gauge_interface.h"

namespace host {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180.0;
constexpr double kLongitudeUnitDeg = 360.0 / 281474976710656.0;  // 360 / 2^48
constexpr double kLatitudeUnitDeg = 8.998425275576774e-6;        // 90 / 10001750
constexpr double kFeetPerMetre = 3.280839895013123;

}  // namespace

double Normalize360(double a) {
  // NaN or infinity becomes 0 here, since fmod would return NaN and that would spread into the
  // aircraft state.
  if (!std::isfinite(a)) return 0;
  a = std::fmod(a, 360.0);
  if (a < 0) a += 360.0;
  // A tiny negative remainder such as -1e-15 plus 360 rounds to exactly 360.0; this brings it back
  // to 0 so the result stays below 360.
  if (a >= 360.0) a -= 360.0;
  return a;
}

double NormalizeSigned180(double a) {
  a = Normalize360(a);
  // Exactly 180 stays 180; 190 becomes -170.
  return a > 180.0 ? a - 360.0 : a;
}

void GreatCircleStep(double lat_deg, double lon_deg, double course_deg, double distance_km,
                     double* out_lat, double* out_lon) {
  double phi1 = lat_deg * kRad, lam1 = lon_deg * kRad, theta = course_deg * kRad;
  // Angular distance in radians on the sphere, e.g. 10 km gives about 0.00157.
  double delta = distance_km / kEarthRadiusKm;
  double s = std::sin(phi1) * std::cos(delta) + std::cos(phi1) * std::sin(delta) * std::cos(theta);
  // Rounding can push s just past ±1, where asin would return NaN.
  if (s > 1) s = 1;
  if (s < -1) s = -1;
  double phi2 = std::asin(s);
  double lam2 = lam1 + std::atan2(std::sin(theta) * std::sin(delta) * std::cos(phi1),
                                  std::cos(delta) - std::sin(phi1) * s);
  *out_lat = phi2 / kRad;
  *out_lon = NormalizeSigned180(lam2 / kRad);
}

void FlyStep(Aircraft* a, uint32_t dt_ms) {
  double dt = dt_ms / 1000.0;
  if (a->follow_autopilot && a->have_autopilot_heading) {
    // The commanded heading is magnetic and variation is east positive, so adding them gives true:
    // 90 magnetic with 5 east is 95 true.
    double target = Normalize360(a->autopilot_heading_mag + a->variation_deg);
    // The shorter way round: target 10 and track 350 give +20, a right turn.
    double diff = NormalizeSigned180(target - a->track_deg);
    // With 20 degrees to go this asks for 6 degrees per second, which is clamped to 3; with 5
    // degrees to go it asks for 1.5.
    double wanted = kHeadingGain * diff;
    if (wanted > kTurnRateDegPerSecond) wanted = kTurnRateDegPerSecond;
    if (wanted < -kTurnRateDegPerSecond) wanted = -kTurnRateDegPerSecond;
    double change = wanted - a->turn_rate_dps;
    // Over a 100 ms step the rate changes by at most 0.1 degrees per second, so going from 0 to 3
    // takes 3 s.
    double most = kRollInDegPerSecond2 * dt;
    if (change > most) change = most;
    if (change < -most) change = -most;
    a->turn_rate_dps += change;
    double turn = a->turn_rate_dps * dt;
    a->track_deg = Normalize360(a->track_deg + turn);
    // Heading turns by the same amount as track, so any difference between them is kept.
    a->heading_deg = Normalize360(a->heading_deg + turn);
  } else {
    a->turn_rate_dps = 0;  // wings level while the autopilot does not steer
  }
  // Knots times km per nm gives km per hour, and times dt/3600 gives km: 120 kt for 1 s is about
  // 0.0617 km.
  double distance_km = a->ground_speed_kt * kKmPerNm * dt / 3600.0;
  if (distance_km > 0)
    GreatCircleStep(a->latitude_deg, a->longitude_deg, a->track_deg, distance_km,
                    &a->latitude_deg, &a->longitude_deg);
}

double TokenValue(const Aircraft& a, uint32_t token, uint64_t now_ms) {
  constexpr uint32_t TOKEN_TICK18 = 1;  // the simulator's tick counter, about 18 a second
  constexpr uint64_t kTickMs = 55;
  double gs_fps = a.ground_speed_kt * kFeetPerSecondPerKnot;
  CivilTime utc{};
  // The clock is the epoch value set plus the virtual time passed since it was set.
  if (token >= TOKEN_SECONDS && token <= TOKEN_UTC_YEAR)
    utc = CivilFromEpochMs(a.utc_epoch_ms + static_cast<int64_t>(now_ms - a.utc_set_at_ms));
  switch (token) {
    case TOKEN_GROUND_VELOCITY_NORTH: return gs_fps * std::cos(a.track_deg * kRad);
    case TOKEN_GROUND_VELOCITY_EAST: return gs_fps * std::sin(a.track_deg * kRad);
    case TOKEN_TRUE_HEADING: return a.heading_deg;
    case TOKEN_MAGNETIC_HEADING: return Normalize360(a.heading_deg - a.variation_deg);
    case TOKEN_MAGNETIC_VARIATION: return a.variation_deg;
    case TOKEN_LONGITUDE: return a.longitude_deg / kLongitudeUnitDeg;
    case TOKEN_LATITUDE: return a.latitude_deg / kLatitudeUnitDeg;
    case TOKEN_UTC_HOUR: return utc.hour;
    case TOKEN_UTC_MINUTE: return utc.minute;
    case TOKEN_UTC_DAY_OF_YEAR: return utc.day_of_year;
    case TOKEN_UTC_YEAR: return utc.year;
    case TOKEN_SECONDS: return utc.second + utc.millisecond / 1000.0;
    case TOKEN_ON_GROUND: return a.on_ground ? 1 : 0;
    case TOKEN_ALTITUDE: return a.altitude_ft / kFeetPerMetre;
    // Integer division: 1000 ms gives 18 ticks.
    case TOKEN_TICK18: return static_cast<double>(now_ms / kTickMs);
    default: return 0;
  }
}

}  // namespace host
