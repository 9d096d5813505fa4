/*
 * Builds the status line by formatting each coordinate through FormatCoordinate, then adds the
 * fixed speed, track, altitude and time fields, then appends the autopilot, power-off and pause
 * flags in that order.
 */
#include "status_text.h"

#include <cmath>
#include <cstdio>

namespace trainer {

std::string FormatCoordinate(double degrees, bool latitude) {
  double limit = latitude ? 90 : 180;
  if (!std::isfinite(degrees) || std::fabs(degrees) > limit)
    return latitude ? "---°--.--'" : "----°--.--'";
  char hemisphere = latitude ? (degrees < 0 ? 'S' : 'N') : (degrees < 0 ? 'W' : 'E');
  // Whole hundredths of a minute, rounded once, so 59.999' carries into the degrees.
  long long hundredths = std::llround(std::fabs(degrees) * 6000.0);
  long long whole = hundredths / 6000;
  long long rest = hundredths % 6000;
  char buf[32];
  std::snprintf(buf, sizeof buf, latitude ? "%c%02lld°%02lld.%02lld'" : "%c%03lld°%02lld.%02lld'",
                hemisphere, whole, rest / 100, rest % 100);
  return buf;
}

std::string StatusText(const host::Aircraft& a, const RunState& run) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "%s %s  GS %.0f kt  TRK %03.0f°  ALT %.0f ft  x%d",
                FormatCoordinate(a.latitude_deg, true).c_str(),
                FormatCoordinate(a.longitude_deg, false).c_str(), a.ground_speed_kt,
                std::fmod(std::round(a.track_deg), 360.0), a.altitude_ft, run.time_factor);
  std::string s = buf;
  if (run.ap_coupled) s += "  AP";
  if (!run.panel_power) s += "  POWER OFF";
  if (run.paused) s += "  PAUSED";
  return s;
}

}  // namespace trainer
