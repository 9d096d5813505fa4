// Vertical navigation: required angle, arming, activation, time to start and target altitude.
#include "guidance/vertical_nav.h"

#include <cmath>
#include <cstring>

#include "guidance/active_route.h"
#include "guidance/nav_math.h"

namespace {

VnavState g_vnav;

constexpr double kDegToRadVnav = 0.017453293005625408;
constexpr double kRadToDegVnav = 57.29577791868205;
constexpr double kKmhToMetresPerSecond = 0.2777777851363761;
constexpr double kMinGroundSpeedKmh = 20.0;
constexpr double kReachedFeet = 100.0;

int32_t RoundToHundreds(double feet) {
  if (!std::isfinite(feet)) return 0;
  if (feet > 1e9) feet = 1e9;
  if (feet < -1e9) feet = -1e9;
  double whole = std::floor(feet);
  double q = std::floor(whole / 100.0);
  double r = whole - q * 100.0;
  return static_cast<int32_t>(q * 100.0 + (r > 50.0 ? 100.0 : 0.0));
}

// The waypoint VNAV aims at: the captured one while armed or active, else the active TO.
bool VnavTarget(double* lat, double* lon) {
  if (g_vnav.status != kVnavInactive) {
    *lat = g_vnav.lat;
    *lon = g_vnav.lon;
    return true;
  }
  const ActiveLeg* leg = ActiveLegRecord();
  if (leg == nullptr || leg->to_waypoint == nullptr) return false;
  *lat = leg->to_lat;
  *lon = leg->to_lon;
  return true;
}

// Metres from the aircraft to the point offset NM before the target.
double DistanceToPointM(const AircraftFix& a, double lat, double lon) {
  return GreatCircleDistanceKm(a.lat, a.lon, lat, lon) * 1000.0 - g_vnav.offset_nm * 1852.0;
}

void CaptureActiveWaypoint() {
  const ActiveLeg* leg = ActiveLegRecord();
  if (leg == nullptr || leg->to_waypoint == nullptr) return;
  std::memcpy(g_vnav.ident, leg->to_waypoint->ident, sizeof g_vnav.ident);
  g_vnav.ident[sizeof g_vnav.ident - 1] = '\0';
  g_vnav.lat = leg->to_lat;
  g_vnav.lon = leg->to_lon;
}

void Rearm() {
  if (g_vnav.status != kVnavInactive) {
    g_vnav.status = kVnavArmed;
  } else if (LegActive()) {
    // An edit arms an inactive VNAV on the active waypoint, which it must then also hold:
    // armed without a captured waypoint, the next step would find "the waypoint changed".
    CaptureActiveWaypoint();
    g_vnav.status = kVnavArmed;
  }
}

double Clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

const VnavState& Vnav() { return g_vnav; }

void ResetVnav() {
  std::memset(&g_vnav, 0, sizeof g_vnav);
  g_vnav.time_to_start_s = kVnavNoTime;
}

int32_t IndicatedAltitudeFt(const AircraftFix& a) { return RoundToHundreds(a.altitude_m * kMetresToFeet); }

double VnavRequiredAngle(const AircraftFix& a) {
  double lat = 0, lon = 0;
  if (!a.has_fix || !VnavTarget(&lat, &lon)) return 0.0;
  double d = DistanceToPointM(a, lat, lon);
  if (d < 0.0) return 0.0;
  if (d < 1.0) return kVnavAngleLimit;
  double dh = (g_vnav.selected_alt_ft - IndicatedAltitudeFt(a)) * kFeetToMetres;
  return Clamp(std::atan(dh / d) * kRadToDegVnav, -kVnavAngleLimit, kVnavAngleLimit);
}

void SetVnavSelectedAltitude(int32_t feet, const AircraftFix&) {
  g_vnav.selected_alt_ft = feet < 0 ? 0 : (feet > 99900 ? 99900 : feet / 100 * 100);
  Rearm();
}

void SetVnavOffset(int32_t nm, const AircraftFix&) {
  g_vnav.offset_nm = nm < 0 ? 0 : (nm > 99 ? 99 : nm);
  Rearm();
}

void SetVnavAngle(double degrees, const AircraftFix& a) {
  double v = std::isfinite(degrees) ? Clamp(std::fabs(degrees), 0.0, kVnavAngleLimit) : 0.0;
  g_vnav.angle_deg = g_vnav.selected_alt_ft < IndicatedAltitudeFt(a) ? -v : v;
  Rearm();
}

bool ArmVnav(const AircraftFix& a) {
  if (g_vnav.status == kVnavInactive) {
    const ActiveLeg* leg = ActiveLegRecord();
    if (leg == nullptr || leg->to_waypoint == nullptr) return false;
    g_vnav.angle_deg = VnavRequiredAngle(a);
    CaptureActiveWaypoint();
  }
  g_vnav.status = kVnavArmed;
  return true;
}

void VerticalNavStepFor(const AircraftFix& a) {
  const ActiveLeg* leg = ActiveLegRecord();
  if (leg == nullptr) {
    g_vnav.status = kVnavInactive;
    g_vnav.time_to_start_s = kVnavNoTime;
    return;
  }
  if (g_vnav.status != kVnavInactive && (g_vnav.lat != leg->to_lat || g_vnav.lon != leg->to_lon))
    g_vnav.status = kVnavInactive;  // the active waypoint changed
  if (!a.has_fix) return;
  double d = DistanceToPointM(a, g_vnav.lat, g_vnav.lon);
  double dh = (g_vnav.selected_alt_ft - IndicatedAltitudeFt(a)) * kFeetToMetres;
  double tangent = std::tan(g_vnav.angle_deg * kDegToRadVnav);

  if (g_vnav.status == kVnavArmed) {
    double required = VnavRequiredAngle(a);
    if (std::floor(required * 10.0) == std::floor(g_vnav.angle_deg * 10.0)) g_vnav.status = kVnavActive;
    g_vnav.time_to_start_s = kVnavNoTime;
    double gs = FixGroundSpeedKmh(a);
    // A time exists only for an angle that goes the way the altitude must change: angle 0, or a
    // climb angle for a descent, would never meet the path (no time, only "armed").
    bool same_sign = (dh < 0.0 && g_vnav.angle_deg < 0.0) || (dh > 0.0 && g_vnav.angle_deg > 0.0);
    if (gs > kMinGroundSpeedKmh && same_sign && tangent != 0.0) {
      double s = d - dh / tangent;
      double t = s / (gs * kKmhToMetresPerSecond);
      g_vnav.time_to_start_s = std::isfinite(t) ? (t < 0.0 ? 0.0 : t) : kVnavNoTime;  // past the start: 0
    }
  }
  if (g_vnav.status == kVnavActive) {
    double c = d * kMetresToFeet;
    if (c < kReachedFeet) {
      g_vnav.status = kVnavInactive;
    } else {
      g_vnav.target_alt_ft = RoundToHundreds(std::floor(g_vnav.selected_alt_ft - c * tangent));
    }
  }
}

void VerticalNavStep(const AircraftSnapshot& s) { VerticalNavStepFor(FixOf(s)); }
