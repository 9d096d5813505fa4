/*
 * Formats the local date as day, month name and two-digit year into one static buffer that each
 * call overwrites.
 */
#include "core/local_date.h"

#include <cstdio>

#include "platform/platform.h"

namespace {
const char* const kMonthNames[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
char g_today[16];  // worker thread
}  // namespace

const char* TodayText() {
  plat::DateTime now;
  plat::LocalTime(&now);
  int month = (now.month >= 1 && now.month <= 12) ? now.month - 1 : 0;
  std::snprintf(g_today, sizeof g_today, "%.2d %s %.2d", now.day % 100, kMonthNames[month],
                ((now.year % 100) + 100) % 100);
  return g_today;
}
