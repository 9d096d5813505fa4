#include "core/sim_clock.h"

#include <atomic>
#include <cmath>

namespace {

// Shared: stored by the simulator's thread, read by the worker.
struct ClockTokens {
  std::atomic<double> hour{0}, minute{0}, day_of_year{0}, year{0}, seconds{0};
};
ClockTokens g_clock_tokens;

constexpr int32_t kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

double Load(const std::atomic<double>& v) { return v.load(std::memory_order_relaxed); }

}  // namespace

int32_t TruncateSimValue(double v) {
  if (!(v > -2147483649.0 && v < 2147483648.0)) return 0;  // also NaN
  return static_cast<int32_t>(v);
}

void StoreSimClockTokens(double hour, double minute, double day_of_year, double year,
                         double seconds) {
  ClockTokens& t = g_clock_tokens;
  t.hour.store(hour, std::memory_order_relaxed);
  t.minute.store(minute, std::memory_order_relaxed);
  t.day_of_year.store(day_of_year, std::memory_order_relaxed);
  t.year.store(year, std::memory_order_relaxed);
  t.seconds.store(seconds, std::memory_order_relaxed);
}

void ReadSimClock(SimClock* out) {
  if (out == nullptr) return;
  const ClockTokens& t = g_clock_tokens;
  out->year = TruncateSimValue(Load(t.year));
  out->hour = TruncateSimValue(Load(t.hour));
  out->minute = TruncateSimValue(Load(t.minute));
  out->second = TruncateSimValue(Load(t.seconds));
  int32_t day = TruncateSimValue(Load(t.day_of_year));
  int32_t month = 0;
  while (month < 12 && day > kMonthDays[month]) {
    day -= kMonthDays[month];
    ++month;
  }
  out->month = month < 12 ? month : 0;  // past 31 December: January, with what remains
  out->day = day;
}

void AddSimTime(SimClock* record) {
  if (record == nullptr) return;
  SimClock now{};
  ReadSimClock(&now);
  // Whole hours carried from the minutes and wrapped into the day; the sums stay far from the
  // 32-bit limits for any clock reading and any duration a page can show.
  int64_t minute = static_cast<int64_t>(record->minute) + now.minute;
  int64_t hour = static_cast<int64_t>(record->hour) + now.hour;
  if (minute > 59) {
    hour += minute / 60;
    minute %= 60;
  }
  if (hour > 23) hour %= 24;
  record->minute = static_cast<int32_t>(minute);
  record->hour = static_cast<int32_t>(hour);
}

SimClock SimTimeDifference(const SimClock& a, const SimClock& b) {
  SimClock d{};
  int64_t second = static_cast<int64_t>(a.second) - b.second;
  int64_t minute = static_cast<int64_t>(a.minute) - b.minute;
  int64_t hour = static_cast<int64_t>(a.hour) - b.hour;
  if (second < 0) {
    second += 60;
    --minute;
  }
  if (minute < 0) {
    minute += 60;
    --hour;
  }
  if (hour < 0) hour += 24;
  d.hour = static_cast<int32_t>(hour);
  d.minute = static_cast<int32_t>(minute);
  d.second = static_cast<int32_t>(second);
  return d;
}
