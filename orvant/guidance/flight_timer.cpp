/*
 * Keeps the flight timer. Each step below 30 whole knots clears it. The first fast step records
 * the departure clock, and later steps add the simulator-clock difference since the previous step
 * to an hours/minutes/seconds count capped at 99 hours. The getters answer false until started.
 */
#include "guidance/flight_timer.h"

#include "core/sphere_math.h"
#include "guidance/nav_math.h"

namespace {

constexpr int kMinKnotsForTime = 30;  // the timer runs from this ground speed (whole knots)
constexpr int kMaxElapsedHours = 99;

struct FlightTimer {
  bool started;
  SimClock departure;
  int32_t hours, minutes, seconds;
  SimClock last;
};

FlightTimer g_timer;

}  // namespace

void FlightTimerStep(const AircraftSnapshot& a) {
  if (GroundSpeedKnots(a, kKmhPerKnot) < kMinKnotsForTime) {
    g_timer = FlightTimer{};
    return;
  }
  SimClock now{};
  ReadSimClock(&now);
  if (!g_timer.started) {
    g_timer = FlightTimer{};
    g_timer.started = true;
    g_timer.departure = now;
    g_timer.last = now;
    return;
  }
  // A repeated clock reading adds nothing.
  if (now.hour == g_timer.last.hour && now.minute == g_timer.last.minute &&
      now.second == g_timer.last.second) {
    return;
  }
  SimClock d = SimTimeDifference(now, g_timer.last);
  g_timer.last = now;
  // Carries ripple upward. For example, seconds 50 plus 15 gives 65, which becomes 1 minute and 5
  // seconds.
  g_timer.seconds += d.second;
  g_timer.minutes += d.minute + g_timer.seconds / 60;
  g_timer.seconds %= 60;
  g_timer.hours += d.hour + g_timer.minutes / 60;
  g_timer.minutes %= 60;
  if (g_timer.hours > kMaxElapsedHours) g_timer.hours = kMaxElapsedHours;
}

void ResetFlightTimer() { g_timer = FlightTimer{}; }

bool FlightTimerDeparture(SimClock* out) {
  if (!g_timer.started) return false;
  *out = g_timer.departure;
  return true;
}

bool FlightTimerElapsed(SimClock* out) {
  if (!g_timer.started) return false;
  *out = SimClock{};
  out->hour = g_timer.hours;
  out->minute = g_timer.minutes;
  out->second = g_timer.seconds;
  return true;
}
