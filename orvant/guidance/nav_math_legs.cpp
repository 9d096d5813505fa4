// Cross-track and desired track of a leg (LEG and OBS modes).
#include <cmath>

#include "guidance/nav_math.h"
#include "navdb/variation.h"

LegCrossTrack LegCrossTrackKm(double from_lat, double from_lon, double to_lat, double to_lon,
                              double ac_lat, double ac_lon) {
  LegCrossTrack out;
  double d = GreatCircleDistanceKm(ac_lat, ac_lon, to_lat, to_lon);
  double h = InitialBearing(to_lat, to_lon, ac_lat, ac_lon, 0.0);
  double l = InitialBearing(to_lat, to_lon, from_lat, from_lon, 0.0);
  double o = WrapSigned180(h - l);  // angle at TO between the aircraft and FROM
  // Flat-earth rule: distance times sine, positive right of FROM -> TO.
  out.xtk_km = -(std::sin(o * kDegToRadB) * d);
  out.angle_at_to = o;
  out.distance_to_km = d;
  return out;
}

double AbeamDesiredTrack(const LegGeometry& leg, double angle_at_to, double distance_to_km) {
  // Distance from FROM to the abeam point, along the leg.
  double c = leg.length_km - std::fabs(std::cos(angle_at_to * kDegToRadA) * distance_to_km);
  if (c < 0.0) c = 0.0;
  double delta = c * kInverseEarthRadius;  // angle at the earth's centre FROM -> abeam point
  double phi_f = leg.from_lat * kDegToRadA;
  double theta = leg.true_course * kDegToRadA;
  double s = std::sin(phi_f) * std::cos(delta) + std::cos(phi_f) * std::sin(delta) * std::cos(theta);
  double lat_p = std::asin(s > 1.0 ? 1.0 : (s < -1.0 ? -1.0 : s)) * kRadToDegAbeam;
  double r = (std::cos(delta) - std::sin(lat_p * kDegToRadA) * std::sin(phi_f)) /
             (std::cos(lat_p * kDegToRadA) * std::cos(phi_f));
  if (std::isnan(r)) r = 1.0;  // FROM or the abeam point at a pole: no longitude offset
  if (r > 1.0) r = 1.0;
  if (r < -1.0) r = -1.0;
  double lon_f = leg.from_lon < 0.0 ? leg.from_lon + 360.0 : leg.from_lon;
  // The abeam point lies east of FROM when the leg heads east by the short way. (Comparing the
  // two longitudes after bringing them into 0..360 would put it west of FROM on every eastbound
  // leg across the zero meridian.)
  bool eastbound = WrapSigned180(leg.to_lon - leg.from_lon) > 0.0;
  double lon_p = (eastbound ? std::acos(r) + lon_f * kDegToRadA : lon_f * kDegToRadA - std::acos(r)) *
                 kRadToDegAbeam;
  if (lon_p > 180.0) lon_p -= 360.0;
  double v = VariationAt(lon_p, lat_p);
  return InitialBearing(lat_p, lon_p, leg.to_lat, leg.to_lon, v);
}

double ObsCrossTrackKm(double to_lat, double to_lon, double ac_lat, double ac_lon, double course) {
  double d = GreatCircleDistanceKm(ac_lat, ac_lon, to_lat, to_lon);
  double h = course + 180.0;
  if (h > 360.0) {
    h -= 360.0;
  } else if (h < 0.0) {
    h += 360.0;
  }
  double g = InitialBearing(to_lat, to_lon, ac_lat, ac_lon, VariationAt(to_lon, to_lat));
  double l = WrapSigned180(g - h);
  return -(d * std::sin(l * kDegToRadB));
}
