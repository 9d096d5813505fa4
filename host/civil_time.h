// Calendar arithmetic for the host's two clocks (the simulator's UTC clock and the computer's
// clock): parsing "YYYY-MM-DDTHH:MM:SS" and converting to and from milliseconds since
// 1970-01-01T00:00:00 on the proleptic Gregorian calendar. Pure functions, any thread.
#pragma once

#include <cstdint>

namespace host {

struct CivilTime {
  int year;         // e.g. 2004
  int month;        // 1..12
  int day;          // 1..31
  int hour;         // 0..23
  int minute;       // 0..59
  int second;       // 0..59
  int millisecond;  // 0..999
  int day_of_week;  // 0 = Sunday (filled by CivilFromEpochMs)
  int day_of_year;  // 1 = 1 January (filled by CivilFromEpochMs)
};

// Parses exactly "YYYY-MM-DDTHH:MM:SS" (years 1601..9999, a real calendar date). False when the
// text is anything else; *out is then untouched.
bool ParseCivilTime(const char* text, CivilTime* out);

// Days since 1970-01-01 of a calendar date (negative before it).
int64_t DaysFromCivil(int year, int month, int day);

int64_t EpochMsFromCivil(const CivilTime& t);
CivilTime CivilFromEpochMs(int64_t ms);

}  // namespace host
