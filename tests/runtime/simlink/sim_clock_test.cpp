// The simulator clock as read from its tokens at a simulator update: the calendar walk of the
// day of the year, arrival times and elapsed times.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/sim_clock.h"
#include "sim_link_fixture.h"

namespace {

class SimClockTest : public SimLinkTest {
 protected:
  // The simulator's clock tokens, taken in by one update.
  void Clock(double year, double day_of_year, double hour, double minute, double seconds) {
    // The tokens take effect only through SimUpdate; ReadSimClock reads what that update took in.
    auto& t = fake::Sim().tokens;
    t[TOKEN_UTC_YEAR] = year;
    t[TOKEN_UTC_DAY_OF_YEAR] = day_of_year;
    t[TOKEN_UTC_HOUR] = hour;
    t[TOKEN_UTC_MINUTE] = minute;
    t[TOKEN_SECONDS] = seconds;
    SimUpdate();
  }
};

// Months count from 0, and days are walked against a common year whatever the year token says: day
// 60 gives month 2, day 1. Day 366 wraps to month 0, day 1. Day 400 gives 400 - 365 = 35, which
// stays in month 0 as day 35. Day 0 gives 0/0, and 32.9 is truncated to 32.
TEST_F(SimClockTest, DayOfYearWalksTheMonthsOfACommonYear) {
  struct Case {
    double day_of_year;
    int month, day;
  } cases[] = {{1, 0, 1},    {31, 0, 31},   {32, 1, 1},  {59, 1, 28}, {60, 2, 1},
               {365, 11, 31}, {366, 0, 1}, {400, 0, 35}, {0, 0, 0},  {32.9, 1, 1}};
  for (const Case& c : cases) {
    Clock(2004, c.day_of_year, 12, 0, 0);
    SimClock s{};
    ReadSimClock(&s);
    EXPECT_EQ(s.month, c.month) << c.day_of_year;
    EXPECT_EQ(s.day, c.day) << c.day_of_year;
  }
}

TEST_F(SimClockTest, TimeFieldsAreTruncated) {
  Clock(2004.0, 212, 23.0, 59.0, 59.97);
  SimClock s{};
  ReadSimClock(&s);
  EXPECT_EQ(s.year, 2004);
  EXPECT_EQ(s.month, 6);  // day 212 of a common year: 31 July
  EXPECT_EQ(s.day, 31);
  EXPECT_EQ(s.hour, 23);
  EXPECT_EQ(s.minute, 59);
  EXPECT_EQ(s.second, 59);
}

// A NaN, infinite or out-of-range token reads as 0 in its field, and the day walk of a NaN day
// also yields 0/0.
TEST_F(SimClockTest, UnusableTokenValuesReadAsZero) {
  double nan = std::numeric_limits<double>::quiet_NaN();
  Clock(1e300, nan, -1e20, std::numeric_limits<double>::infinity(), nan);
  SimClock s{};
  ReadSimClock(&s);
  EXPECT_EQ(s.year, 0);
  EXPECT_EQ(s.month, 0);
  EXPECT_EQ(s.day, 0);
  EXPECT_EQ(s.hour, 0);
  EXPECT_EQ(s.minute, 0);
  EXPECT_EQ(s.second, 0);
}

// Only the clock's hour and minute are added to the duration; its 30 seconds are not. Minutes
// carry into hours, and hours wrap at 24. Example: 22:50 plus 1:15 is 24:05, which becomes 0:05.
// And 23:00 plus 49 hours is 72:00, which becomes 0:00.
TEST_F(SimClockTest, ArrivalTimeAddsTheClockToADuration) {
  struct Case {
    double now_hour, now_minute;
    int hours, minutes, seconds;   // the duration
    int at_hour, at_minute;        // the arrival time
  } cases[] = {
      {10, 20, 0, 30, 45, 10, 50},  // seconds are not added
      {10, 45, 0, 15, 0, 11, 0},    // 60 minutes carry
      {22, 50, 1, 15, 0, 0, 5},     // carry, then past midnight
      {23, 0, 49, 0, 0, 0, 0},      // a duration of days wraps too
  };
  for (const Case& c : cases) {
    Clock(2004, 100, c.now_hour, c.now_minute, 30);
    SimClock d{2004, 3, 9, c.hours, c.minutes, c.seconds};
    AddSimTime(&d);
    EXPECT_EQ(d.hour, c.at_hour) << c.now_hour << ":" << c.now_minute;
    EXPECT_EQ(d.minute, c.at_minute) << c.now_hour << ":" << c.now_minute;
    EXPECT_EQ(d.second, c.seconds);
    EXPECT_EQ(d.year, 2004);
  }
}

// Computes a minus b in hours, minutes and seconds, borrowing between fields and adding a day when
// the result is negative. Example: 00:00:10 minus 23:59:50 is -23:59:40, and adding 24 hours gives
// 00:00:20. The dates are ignored, and the result's year, month and day are 0.
TEST(SimTimeDifference, BorrowsAndWrapsAroundMidnight) {
  struct Case {
    int a[3], b[3], d[3];
  } cases[] = {
      {{0, 0, 10}, {23, 59, 50}, {0, 0, 20}},
      {{12, 10, 0}, {11, 50, 30}, {0, 19, 30}},
      {{8, 30, 15}, {8, 30, 15}, {0, 0, 0}},
      {{1, 0, 0}, {2, 0, 0}, {23, 0, 0}},
      {{14, 5, 9}, {9, 4, 8}, {5, 1, 1}},
  };
  for (const Case& c : cases) {
    SimClock a{2004, 6, 30, c.a[0], c.a[1], c.a[2]};
    SimClock b{2003, 1, 2, c.b[0], c.b[1], c.b[2]};
    SimClock d = SimTimeDifference(a, b);
    EXPECT_EQ(d.hour, c.d[0]) << c.a[0] << ":" << c.a[1] << ":" << c.a[2];
    EXPECT_EQ(d.minute, c.d[1]) << c.a[0] << ":" << c.a[1] << ":" << c.a[2];
    EXPECT_EQ(d.second, c.d[2]) << c.a[0] << ":" << c.a[1] << ":" << c.a[2];
    EXPECT_EQ(d.year, 0);
    EXPECT_EQ(d.month, 0);
    EXPECT_EQ(d.day, 0);
  }
}

}  // namespace
