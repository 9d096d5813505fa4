// The aircraft behind the simulator's token variables.
//
// Reads: the `set` values of the script (position, altitude, ground speed, track, heading,
// variation, on-ground, the simulator's UTC clock, autopilot following) and the autopilot
// heading key events the modules send. Writes: the token values modules read with lookup_var.
//
// The aircraft holds its true track and ground speed; `FlyStep` moves it along a great circle
// on a sphere of radius 6370.1448204 km (the radius the navigator's distance math uses) and,
// when following the autopilot, first turns the track and heading toward the last commanded
// heading as an autopilot does: the rate of turn asked for grows with the heading still to turn
// (kHeadingGain per second) up to standard rate (3 degrees per second), and the aircraft rolls
// into and out of a turn, its rate changing by at most kRollInDegPerSecond2 each second (from
// wings level to standard rate in 3 s). Simulator thread only.
#pragma once

#include <cstdint>

namespace host {

struct Aircraft {
  double latitude_deg = 0;    // north positive
  double longitude_deg = 0;   // east positive, -180..180
  double altitude_ft = 0;
  double ground_speed_kt = 0;
  double track_deg = 0;       // true track over the ground, 0..360
  double heading_deg = 0;     // true heading, 0..360
  double variation_deg = 0;   // magnetic variation, east positive
  bool on_ground = true;
  bool follow_autopilot = false;   // `set ap 1`
  bool have_autopilot_heading = false;
  double autopilot_heading_mag = 0;  // last key event 66042 value, degrees magnetic
  double turn_rate_dps = 0;          // present rate of turn, degrees per second, + right
  // The simulator's UTC clock: utc_epoch_ms at virtual time utc_set_at_ms.
  int64_t utc_epoch_ms = 0;
  uint64_t utc_set_at_ms = 0;
};

constexpr double kEarthRadiusKm = 6370.1448204;
constexpr double kKmPerNm = 1.852;
constexpr double kFeetPerSecondPerKnot = 6076.115485564304 / 3600.0;
constexpr double kTurnRateDegPerSecond = 3.0;   // standard rate
constexpr double kHeadingGain = 0.3;            // rate asked for per degree still to turn
constexpr double kRollInDegPerSecond2 = 1.0;    // how fast the rate of turn changes

// Angles brought into 0..360 (any input) and -180..180.
double Normalize360(double a);
double NormalizeSigned180(double a);

// Advances the aircraft by dt_ms of flight: autopilot turn (when following and a heading has
// been commanded), then a great-circle step of ground speed x dt along the true track.
void FlyStep(Aircraft* a, uint32_t dt_ms);

// Moves a point distance_km along the great circle leaving it on true course course_deg.
void GreatCircleStep(double lat_deg, double lon_deg, double course_deg, double distance_km,
                     double* out_lat, double* out_lon);

// The value of token `token` in the units the modules expect, at virtual time now_ms:
//   554/555 north/east ground velocity ft/s; 86 true heading deg; 81 magnetic heading deg;
//   82 variation deg (east positive); 72 longitude in 360/2^48 deg; 71 latitude in
//   8.998425275576774e-6 deg; 6 UTC hour; 7 minute; 8 day of the year (1 = 1 January);
//   9 year; 5 seconds within the minute (with the fraction); 60 on-ground 0/1; 829 altitude m.
// Any other token reads 0.
double TokenValue(const Aircraft& a, uint32_t token, uint64_t now_ms);

}  // namespace host
