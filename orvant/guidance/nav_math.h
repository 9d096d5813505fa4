// The navigation math that reads the aircraft or the leg: the aircraft's position, speed, track
// and drift from a snapshot, the leg's cross-track and desired track, and the heading to steer.
// The pure sphere formulas and constants beneath them are in core/sphere_math.h.
//
// Every function takes the aircraft snapshot the worker took for this periodic step; nothing
// here reads the simulator. Worker thread (or any thread with its own snapshot).
#pragma once

#include <cstdint>

#include "core/aircraft_snapshot.h"
#include "core/sphere_math.h"

// ---------------------------------------------------------------- the aircraft

void PresentPosition(const AircraftSnapshot& a, double* lat, double* lon);
double GroundSpeedKmh(const AircraftSnapshot& a);
// Whole knots: GroundSpeedKmh / divisor rounded half up (pass kKmhPerKnot or kKmhPerKnotSingle).
int32_t GroundSpeedKnots(const AircraftSnapshot& a, double divisor);
// True track for a ground speed gs in km/h; the true heading at 1 km/h or less.
double TrueTrack(const AircraftSnapshot& a, double gs_kmh);
// Track minus true heading, -180..180; 0 at 10 km/h or less.
double DriftAngle(const AircraftSnapshot& a);
double MagneticTrack(const AircraftSnapshot& a);          // drift + magnetic heading, 0..360
int32_t MagneticTrackDisplay(const AircraftSnapshot& a);  // the same in whole degrees
// The simulator's variation where the present latitude is within -60..+74, else 0.
double AircraftVariation(const AircraftSnapshot& a);

// ---------------------------------------------------------------- legs

// LEG mode: cross-track in km of aircraft A from the line FROM -> TO, positive to the right
// (distance to TO times the sine of the angle at TO). Also gives that angle (degrees, -180..180)
// and the distance A - TO in km.
struct LegCrossTrack {
  double xtk_km;
  double angle_at_to;
  double distance_to_km;
};
LegCrossTrack LegCrossTrackKm(double from_lat, double from_lon, double to_lat, double to_lon,
                              double ac_lat, double ac_lon);

// The leg as the guidance holds it for AbeamDesiredTrack.
struct LegGeometry {
  double from_lat, from_lon;
  double to_lat, to_lon;
  double true_course;  // initial course FROM -> TO with variation 0, computed at activation
  double length_km;    // great-circle FROM -> TO
};
// Magnetic desired track from the point on the leg abeam the aircraft to TO, with the database
// variation (VariationAt) at that point. angle_at_to and distance_to_km come from LegCrossTrackKm.
double AbeamDesiredTrack(const LegGeometry& leg, double angle_at_to, double distance_to_km);
// OBS mode: cross-track in km from the line through TO on the selected course (magnetic, at
// TO's database variation), positive to the right.
double ObsCrossTrackKm(double to_lat, double to_lon, double ac_lat, double ac_lon, double course);

// ---------------------------------------------------------------- steering

// Heading 0..360 to steer for a cross-track xtk (NM, positive right), a distance to TO (NM), a
// desired track (degrees) and the aircraft's drift angle (DriftAngle). The intercept correction
// never exceeds 1.5708 degrees.
double HeadingToSteer(double xtk_nm, double dis_nm, double dtk, double drift);
