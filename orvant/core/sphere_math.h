// Spherical-earth formulas of the navigator, with its own constants, the substitute for a zero
// longitude difference, the clamp of the bearing cotangent and the display rounding rules.
// Positions in, numbers out: nothing here knows the aircraft or the database (the aircraft's
// readers are in guidance/nav_math.h).
//
// Angles are double degrees (latitude north-positive, longitude east-positive within -180..+180);
// bearings and tracks are degrees clockwise from north in 0..360 (exactly 360 is kept, not made
// 0). Magnetic = true - variation (east positive). Distances in km, speeds in km/h unless named.
//
// Any thread.
#pragma once

#include <cstdint>

// ---------------------------------------------------------------- constants

constexpr double kEarthRadiusKm = 6370.1448204;
constexpr double kInverseEarthRadius = 0.0001569823023171406;  // per km: abeam-point angle
constexpr double kKmToNm = 0.5399568040118174;
constexpr double kNmToMetres = 1851.9999980926514;  // 1852 held in single precision
constexpr double kAnticipationScale = 0.0005399568034557236;
constexpr double kFtPerSecToKmh = 1.09728;
constexpr double kKmhPerKnot = 1.852;
constexpr double kKmhPerKnotSingle = 1.8519999980926514;  // 1.852 held in single precision
constexpr double kMetresToFeet = 3.280839895013123;
constexpr double kFeetToMetres = 0.3048;
// Two degree-to-radian factors, each used where the device uses it (see the functions).
constexpr double kDegToRadA = 0.01745329237161969;
constexpr double kDegToRadB = 0.01745329267623711;
constexpr double kHalfAngleFactor = 0.008726646338118555;  // kDegToRadB / 2
constexpr double kRadToDeg = 57.295779;          // bearings, track
constexpr double kRadToDegAbeam = 57.29578;      // abeam point latitude and longitude
constexpr double kZeroLonSubstitute = 0.0001;    // degrees, replaces a zero longitude difference
constexpr double kCotangentClamp = 1000000.0;
constexpr double kNoValue = -1000000.5625;       // course queries without a leg

// ---------------------------------------------------------------- angles and the sphere

// x held within -1..+1 (arcsine and arccosine arguments a rounding step outside).
double ClampUnit(double x);

// Once into -180..+180: above 180 minus 360, then below -180 plus 360.
double WrapSigned180(double a);
// Once into 0..360: above 360 minus 360, then below 0 plus 360 (0 and 360 stay as they are).
double Wrap360(double a);

// Great-circle distance in km (spherical law of cosines, never negative). A zero longitude
// difference is replaced by 0.0001 degrees, so identical points give a small positive distance.
double GreatCircleDistanceKm(double lat1, double lon1, double lat2, double lon2);
// Initial course from point 1 to point 2 minus variation, 0..360.
double InitialBearing(double lat1, double lon1, double lat2, double lon2, double variation);

// Lead distance in NM for a course change of turn degrees (absolute, limited to 110) at gs km/h.
double TurnAnticipationNm(double turn, double gs_kmh);

// ---------------------------------------------------------------- display rounding

// For values never negative (speeds): hundredths truncated, then halves up.
int32_t RoundHalfUp(double x);
// Nearest whole degree, halves away from zero, then into 0..360 (360 stays 360).
int32_t RoundDegreesDisplay(double x);
// Whole degrees by the tenths rule: up from .6, down to .5; then into 0..360.
int32_t RoundBearingDisplay(double x);
