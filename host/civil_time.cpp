/*
 * Parses fixed-format timestamps and converts between calendar dates and epoch milliseconds using
 * only integer arithmetic. DaysFromCivil and CivilFromEpochMs are inverse mappings over 400-year
 * eras of 146097 days, with each year counted from March so that the leap day falls last. FloorDiv
 * keeps dates before 1970 correct.
 */
#include "civil_time.h"

#include <cstring>

namespace host {
namespace {

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int MonthLength(int y, int m) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // m must be 1..12; ParseCivilTime checks the month before it calls this.
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Reads exactly n decimal digits.
bool Digits(const char* p, int n, int* out) {
  int v = 0;
  for (int i = 0; i < n; ++i) {
    if (p[i] < '0' || p[i] > '9') return false;
    v = v * 10 + (p[i] - '0');
  }
  *out = v;
  return true;
}

// C++ division truncates toward zero, so one is subtracted when the signs differ and there is a
// remainder: FloorDiv(-1, 400) is -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

bool ParseCivilTime(const char* s, CivilTime* out) {
  // The length check comes first, so the fixed-offset reads below stay inside the string.
  if (s == nullptr || std::strlen(s) != 19) return false;
  if (s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':') return false;
  CivilTime t{};
  if (!Digits(s, 4, &t.year) || !Digits(s + 5, 2, &t.month) || !Digits(s + 8, 2, &t.day) ||
      !Digits(s + 11, 2, &t.hour) || !Digits(s + 14, 2, &t.minute) ||
      !Digits(s + 17, 2, &t.second))
    return false;
  if (t.year < 1601 || t.month < 1 || t.month > 12 || t.day < 1 ||
      t.day > MonthLength(t.year, t.month) || t.hour > 23 || t.minute > 59 || t.second > 59)
    return false;
  *out = t;
  return true;
}

// The days-from-civil algorithm on 400-year eras.
int64_t DaysFromCivil(int year, int month, int day) {
  // January and February count as the end of the year before, so mp maps March to 0 and February
  // to 11.
  int64_t y = year - (month <= 2 ? 1 : 0);
  int64_t era = FloorDiv(y, 400);
  int64_t yoe = y - era * 400;
  int64_t mp = (month + 9) % 12;
  // March 1 gives 0; February 1 (mp 11) gives (1683 + 2) / 5 = 337.
  int64_t doy = (153 * mp + 2) / 5 + day - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01: y 1969, era 4, yoe 369, doy 306, doe 135080, and 584388 + 135080 - 719468 is
  // 0.
  return era * 146097 + doe - 719468;
}

int64_t EpochMsFromCivil(const CivilTime& t) {
  int64_t days = DaysFromCivil(t.year, t.month, t.day);
  return ((days * 24 + t.hour) * 60 + t.minute) * 60000 + t.second * 1000LL + t.millisecond;
}

CivilTime CivilFromEpochMs(int64_t ms) {
  CivilTime t{};
  int64_t days = FloorDiv(ms, 86400000);
  // Floor division keeps rest within 0..86399999 even for negative ms.
  int64_t rest = ms - days * 86400000;
  t.hour = static_cast<int>(rest / 3600000);
  t.minute = static_cast<int>(rest / 60000 % 60);
  t.second = static_cast<int>(rest / 1000 % 60);
  t.millisecond = static_cast<int>(rest % 1000);
  // days % 7 can be negative, so 11 is added before the second modulo: day 0 gives 4, and day -1
  // gives 3 (Wednesday).
  t.day_of_week = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  int64_t z = days + 719468;
  int64_t era = FloorDiv(z, 146097);
  int64_t doe = z - era * 146097;
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  int64_t mp = (5 * doy + 2) / 153;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2 ? 1 : 0));
  t.day_of_year = static_cast<int>(days - DaysFromCivil(t.year, 1, 1) + 1);
  return t;
}

}  // namespace host
