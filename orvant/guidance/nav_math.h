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
// The navigator's heading frame is magnetic with the variation it uses at the aircraft
// (AircraftVariation); beyond the variation model's latitudes that is true. FrameOffset is the
// simulator's variation minus that one (0 inside the model's latitudes): the simulator's
// magnetic heading plus FrameOffset is the heading in the navigator's frame.
double FrameOffset(const AircraftSnapshot& a);
double NavigatorHeading(const AircraftSnapshot& a);       // 0..360, the navigator's frame
double MagneticTrack(const AircraftSnapshot& a);          // drift + heading, 0..360, the navigator's frame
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

// The intercept: degrees to turn from the desired track towards the course for a cross-track
// (NM, positive right; a positive result turns left). The aircraft aims at a point on the course
// a look-ahead ahead of abeam, the look-ahead being the distance flown in
// kInterceptLookAheadSeconds (at least kInterceptMinLookAheadNm): the correction grows with the
// cross-track, is 0 on the course and never exceeds kInterceptMaxDeg. The look-ahead in time
// gives every speed the same closing time, long enough for an autopilot that rolls in over a few
// seconds and turns at standard rate to meet the course without overshoot.
constexpr double kInterceptLookAheadSeconds = 20.0;
constexpr double kInterceptMinLookAheadNm = 0.25;
constexpr double kInterceptMaxDeg = 45.0;
double InterceptCorrection(double xtk_nm, double gs_kt);

// Heading 0..360 to steer for a cross-track xtk (NM, positive right), a ground speed (knots), a
// desired track (degrees) and the aircraft's drift angle (DriftAngle): the desired track less the
// intercept correction and the drift.
double HeadingToSteer(double xtk_nm, double gs_kt, double dtk, double drift);
