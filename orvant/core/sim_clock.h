// The simulator's UTC clock as the navigator's pages use it: a date and time read from the
// clock token variables, arrival times and elapsed times.
//
// The simulator link stores the clock tokens at every simulator update (simulator's thread);
// ReadSimClock and AddSimTime read the last stored values from any thread (each value is one
// atomic 64-bit load). SimTimeDifference only computes.
#pragma once

#include <cstdint>

// A date and time, or a duration in hour, minute and second. All fields are whole numbers.
struct SimClock {
  int32_t year;
  int32_t month;   // 0 = January
  int32_t day;     // day of the month, from 1
  int32_t hour;
  int32_t minute;
  int32_t second;
};

// The clock tokens as last read (simulator's thread): hour, minute, day of the year
// (1 = 1 January), year, seconds within the minute.
void StoreSimClockTokens(double hour, double minute, double day_of_year, double year,
                         double seconds);

// The last stored clock: year, hour, minute and second truncated; the day of the year walked
// through the months of a common year (a day past 31 December gives January and what remains).
void ReadSimClock(SimClock* out);

// Adds the current simulator hour and minute to a duration's hour and minute, giving the time
// of day at its end: minutes past 59 carry into the hour, hours past 23 wrap. Seconds and the
// date fields are left as they are.
void AddSimTime(SimClock* record);

// a - b as a time of day difference: seconds and minutes borrow, a negative hour count wraps
// by 24 (so a time just after midnight minus one just before it is a few seconds). Date fields
// of the result are 0.
SimClock SimTimeDifference(const SimClock& a, const SimClock& b);

// A simulator value as a whole number, truncated toward zero; 0 for a value that is not a
// number or lies outside the 32-bit range.
int32_t TruncateSimValue(double v);
