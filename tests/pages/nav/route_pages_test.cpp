// The FPL and D/T pages through the dispatcher with the real pages: the plan lines and their top
// row, the cursor's empty line, DEL on a SID header, DELETE FPL?, USE and INVRT starting the
// route, the D/T route summary and companion column with their dashes and four-digit forms,
// arrival times past midnight and the flight timer.
#include <cmath>
#include <string>

#include "core/sim_clock.h"
#include "guidance/flight_timer.h"
#include "guidance/route_internal.h"
#include "pages/nav/dt_pages.h"
#include "pages/page_fixture.h"

namespace guidance_test {
namespace {

const std::string kDeg(1, static_cast<char>(176));

// Great-circle distance in NM on the navigator's sphere (haversine, typed from the definition).
double SphereNm(double lat1, double lon1, double lat2, double lon2) {
  const double r = 6370.1448204, k = kPi / 180;
  double a = std::pow(std::sin((lat2 - lat1) * k / 2), 2) +
             std::cos(lat1 * k) * std::cos(lat2 * k) * std::pow(std::sin((lon2 - lon1) * k / 2), 2);
  return 2 * r * std::asin(std::sqrt(a)) * 0.5399568040118174;
}

class RoutePagesTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ResetFlightTimer();
    DtPageHandler(kEventInitialise);
    StoreSimClockTokens(12, 0, 100, 2024, 0);
  }
  void TearDown() override {
    ResetFlightTimer();
    PageTest::TearDown();
  }
  // The step aircraft at a ground speed, one guidance step and the flight timer's step.
  void FlyAt(double lat, double lon, double track, double knots) {
    AircraftSnapshot s{};
    s.latitude_raw = lat / kSimLatToDeg;
    s.longitude_raw = lon / kSimLonToDeg;
    double v = knots * kFtPerSecPerKnot;
    s.velocity_north = v * std::cos(track * kPi / 180);
    s.velocity_east = v * std::sin(track * kPi / 180);
    s.heading_true = s.heading_mag = track;
    PublishAircraftSnapshot(s);
    TakeStepAircraft();
    Step(FixOf(StepAircraft()));
    FlightTimerStep(StepAircraft());
  }
  static void ShowFpl(int plan) {
    SelectLeftGroup(kLeftFpl, 0);
    while (FplShownPlan() != plan) Dispatch(kKeyLeftInnerForward);
    Dispatch(kEventTick);
  }
  static void ShowDt(int page) {
    SelectRightGroup(kRightDt, 0);
    while (DtPageNumber() != page) Dispatch(kKeyRightInnerForward);
    Dispatch(kEventTick);
  }
};

// ---------------------------------------------------------------- FPL

TEST_F(RoutePagesTest, PlanKnobWrapsAndStoredPlansShowTheirTopRowAndLastEntry) {
  SetPlan(3, {"AAA"});
  SetPlan(4, {"AAA", "BBB"});
  SetPlan(5, {"AAA", "BBB", "CCC", "XXX", "AAA", "CCC"});
  SelectLeftGroup(kLeftFpl, 0);
  Dispatch(kKeyLeftInnerBack);
  EXPECT_EQ(LeftRow(6).substr(0, 5), "FPL25");
  Dispatch(kKeyLeftInnerForward);
  EXPECT_EQ(LeftRow(6).substr(0, 5), "FPL 0");
  struct Case {
    int plan;
    const char* rows[6];
  } cases[] = {
      {3, {"LOAD FPL 0?", "  1:AAA    ", "           ", "           ", "           ", "           "}},
      {4, {"USE? INVRT?", "  1:AAA    ", "  2:BBB    ", "           ", "           ", "           "}},
      {5, {"USE? INVRT?", "  1:AAA    ", "  2:BBB    ", "  3:CCC    ", "  4:XXX    ", "  6:CCC    "}},
  };
  for (const Case& c : cases) {
    ShowFpl(c.plan);
    for (int row = 0; row < 6; ++row) EXPECT_EQ(LeftRow(row), c.rows[row]) << c.plan << " row " << row;
  }
}

TEST_F(RoutePagesTest, CursorPastTheLastEntryAddsOneEmptyLineThatBackAndCursorOffRemove) {
  SetPlan(3, {"AAA", "BBB"});
  ShowFpl(3);
  Dispatch(kKeyLeftCursor);  // USE selected at once on a usable plan
  EXPECT_EQ(LeftRow(6).substr(0, 5), " CRSR");
  EXPECT_EQ(GetAttr(0, 0), kAttrBlinkInverse);
  EXPECT_EQ(GetAttr(0, 4), 0u);
  Dispatch(kKeyLeftOuterForward);  // INVRT
  EXPECT_EQ(GetAttr(0, 10), kAttrBlinkInverse);
  Dispatch(kKeyLeftOuterForward);  // the list, entry 0
  Dispatch(kKeyLeftOuterForward);  // entry 1
  EXPECT_EQ(PlanAt(3)->count, 2);
  Dispatch(kKeyLeftOuterForward);  // past the end: an empty line
  EXPECT_EQ(PlanAt(3)->count, 3);
  EXPECT_EQ(LeftRow(3), "  3:       ");
  EXPECT_EQ(GetAttr(3, 4), kAttrInverse);
  Dispatch(kKeyLeftOuterForward);  // the cursor does not leave an empty line
  EXPECT_EQ(PlanAt(3)->count, 3);
  Dispatch(kKeyLeftOuterBack);
  EXPECT_EQ(PlanAt(3)->count, 2);
  EXPECT_EQ(LeftRow(3), "           ");
  Dispatch(kKeyLeftOuterForward);
  ASSERT_EQ(PlanAt(3)->count, 3);
  Dispatch(kKeyLeftCursor);
  EXPECT_EQ(PlanAt(3)->count, 2);
  EXPECT_EQ(LeftRow(6).substr(0, 5), "FPL 3");
}

// Forward from INVRT to the list: a plan of six entries or more is listed from row 0 with
// entry 0 on it under the cursor; a shorter one keeps its top row and starts on row 1.
TEST_F(RoutePagesTest, FromInvertTheListStartsOnRowZeroFromSixEntries) {
  struct Case {
    std::initializer_list<const char*> plan;
    int cursor_row;
    const char* rows[6];
  } cases[] = {
      {{"AAA", "BBB", "CCC", "XXX", "AAA", "CCC"},
       0,
       {"  1:AAA    ", "  2:BBB    ", "  3:CCC    ", "  4:XXX    ", "  5:AAA    ", "  6:CCC    "}},
      {{"AAA", "BBB", "CCC", "XXX", "AAA"},
       1,
       {"USE? INVRT?", "  1:AAA    ", "  2:BBB    ", "  3:CCC    ", "  4:XXX    ", "  5:AAA    "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cursor_row);
    SetPlan(3, c.plan);
    ShowFpl(3);
    Dispatch(kKeyLeftCursor);        // USE
    Dispatch(kKeyLeftOuterForward);  // INVRT
    Dispatch(kKeyLeftOuterForward);  // the list
    for (int row = 0; row < 6; ++row) EXPECT_EQ(LeftRow(row), c.rows[row]) << row;
    EXPECT_EQ(GetAttr(c.cursor_row, 4), kAttrInverse);
    EXPECT_EQ(FplCursorEntry(), 0);
    // Down one line and back: the cursor row follows, entry 0 under it again.
    Dispatch(kKeyLeftOuterForward);
    EXPECT_EQ(GetAttr(c.cursor_row + 1, 4), kAttrInverse);
    Dispatch(kKeyLeftOuterBack);
    EXPECT_EQ(GetAttr(c.cursor_row, 4), kAttrInverse);
    EXPECT_EQ(LeftRow(c.cursor_row), "  1:AAA    ");
    // Back from entry 0: USE again on the top row.
    Dispatch(kKeyLeftOuterBack);
    EXPECT_EQ(LeftRow(0), "USE? INVRT?");
    EXPECT_EQ(GetAttr(0, 0), kAttrBlinkInverse);
    Dispatch(kKeyLeftCursor);
  }
}

TEST_F(RoutePagesTest, DelOnASidHeaderRemovesTheSidButNotTheWaypointsAfterIt) {
  SetPlan(0, {"AAA", "BBB", "CCC"});
  InsertEntry(0, 1, kEntrySidHeader, nullptr);
  std::strcpy(PlanAt(0)->entries[1].label, "ABCDEF-SID");
  InsertEntry(0, 2, kEntryProcedurePoint, Int("XXX"));
  ShowFpl(0);
  EXPECT_EQ(LeftRow(2), " ABCDEF-SID");
  EXPECT_EQ(LeftRow(3), "  2.XXX    ");
  Dispatch(kKeyLeftCursor);
  Dispatch(kKeyLeftOuterForward);  // onto the header
  Dispatch(kKeyClear);
  EXPECT_EQ(LeftRow(2), "DEL ABCDEF?");
  Dispatch(kKeyEnt);
  const FlightPlan* p = PlanAt(0);
  ASSERT_EQ(p->count, 3);
  EXPECT_EQ(p->entries[0].waypoint, Int("AAA"));
  EXPECT_EQ(p->entries[1].waypoint, Int("BBB"));
  EXPECT_EQ(p->entries[2].waypoint, Int("CCC"));
  EXPECT_EQ(LeftRow(2), "  2:BBB    ");
  // DEL on a waypoint line: its ident in the question.
  Dispatch(kKeyClear);
  EXPECT_EQ(LeftRow(2), "DEL BBB  ? ");
  Dispatch(kKeyClear);  // cancelled
  EXPECT_EQ(LeftRow(2), "  2:BBB    ");
  EXPECT_EQ(PlanAt(0)->count, 3);
}

TEST_F(RoutePagesTest, DeleteFplAsksFirstAndCancelKeepsThePlan) {
  SetPlan(2, {"AAA", "BBB"});
  ShowFpl(2);
  Dispatch(kKeyClear);
  EXPECT_EQ(LeftRow(0), "DELETE FPL?");
  EXPECT_EQ(GetAttr(0, 5), kAttrBlinkInverse);
  EXPECT_EQ(LeftRow(6).substr(0, 5), " CRSR");
  Dispatch(kKeyClear);
  EXPECT_EQ(LeftRow(0), "USE? INVRT?");
  EXPECT_EQ(PlanAt(2)->count, 2);
  Dispatch(kKeyClear);
  Dispatch(kKeyEnt);
  EXPECT_EQ(PlanAt(2)->count, 1);
  EXPECT_EQ(PlanAt(2)->entries[0].waypoint, nullptr);
  EXPECT_EQ(LeftRow(0), "LOAD FPL 0?");
  EXPECT_EQ(LeftRow(6).substr(0, 5), "FPL 2");
}

TEST_F(RoutePagesTest, UseAndInvertReplaceFpl0AndStartTheRouteAtOnce) {
  SetPlan(3, {"AAA", "BBB", "CCC"});
  FlyAt(55.0, 37.5, 90, 250);
  ShowFpl(3);
  Dispatch(kKeyLeftCursor);
  Dispatch(kKeyEnt);  // USE
  ASSERT_EQ(PlanAt(0)->count, 3);
  EXPECT_EQ(PlanAt(0)->entries[2].waypoint, Int("CCC"));
  EXPECT_EQ(NavigationType(), kNavPlan);
  EXPECT_EQ(ActiveIndex(), 1);
  Dispatch(kEventTick);
  EXPECT_EQ(LeftRow(6).substr(0, 5), "FPL 0");
  EXPECT_EQ(LeftRow(0), "{ 1:AAA    ");
  EXPECT_EQ(LeftRow(1), "} 2:BBB    ");
  EXPECT_EQ(LeftRow(2), "  3:CCC    ");

  ShowFpl(3);
  Dispatch(kKeyLeftCursor);
  Dispatch(kKeyLeftOuterForward);  // INVRT
  Dispatch(kKeyEnt);
  ASSERT_EQ(PlanAt(0)->count, 3);
  EXPECT_EQ(PlanAt(0)->entries[0].waypoint, Int("CCC"));
  EXPECT_EQ(PlanAt(0)->entries[2].waypoint, Int("AAA"));
  EXPECT_EQ(NavigationType(), kNavPlan);
  // LOAD FPL 0 into an empty plan copies the reversed route back.
  ShowFpl(7);
  Dispatch(kKeyLeftCursor);
  Dispatch(kKeyLeftOuterBack);  // LOAD
  Dispatch(kKeyEnt);
  ASSERT_EQ(PlanAt(7)->count, 3);
  EXPECT_EQ(LeftRow(1), "  1:CCC    ");
}

// FPL 0 replaced as a whole (the simulator plan import) under an open "DEL xxx?": the question
// goes with the old plan, and the next ENT deletes nothing from the new one.
TEST_F(RoutePagesTest, ReplacingFpl0EndsAnOpenDeletionQuestion) {
  SetPlan(0, {"AAA", "BBB", "CCC", "XXX"});
  ShowFpl(0);
  Dispatch(kKeyLeftCursor);
  Dispatch(kKeyLeftOuterForward);
  Dispatch(kKeyLeftOuterForward);
  Dispatch(kKeyClear);
  ASSERT_EQ(LeftRow(3), "DEL CCC  ? ");
  EndFpl0Edit();
  SetPlan(0, {"XXX", "AAA", "BBB"});
  Dispatch(kKeyEnt);
  EXPECT_EQ(PlanAt(0)->count, 3);
  EXPECT_FALSE(FplCursorOn());
}

// A SID at the head of FPL 0 with the active waypoint just after its header: the list starts at
// entry 0, never before it.
TEST_F(RoutePagesTest, ActiveLegRightAfterALeadingSidHeaderStartsTheListAtEntryZero) {
  SetPlan(0, {"AAA", "BBB", "CCC", "XXX", "AAA", "BBB"});
  InsertEntry(0, 0, kEntrySidHeader, nullptr);
  std::strcpy(PlanAt(0)->entries[0].label, "SIDA-SID");
  for (int i = 1; i <= 2; ++i) PlanAt(0)->entries[i].type = kEntryProcedurePoint;
  RecomputeLegFigures(PlanAt(0));
  FlyAt(55.0, 36.9, 90, 250);
  ASSERT_TRUE(NavigationType() == kNavPlan);
  MutableRoute().active_index = 1;  // the SID's first point, its header the entry before it
  ShowFpl(0);
  EXPECT_EQ(LeftRow(0), " SIDA-SID  ");
  EXPECT_EQ(LeftRow(5), "  6:BBB    ");
  ShowDt(1);  // the companion rows stay inside the plan
  EXPECT_EQ(RightRow(0), "DIS     ETE");
}

// ---------------------------------------------------------------- D/T

// The active entry carries the FPL page's number (procedure headers not counted) on both pages.
TEST_F(RoutePagesTest, RouteSummaryRowsAtSpeedAndAtExactlyThirtyKnots) {
  SetPlan(0, {"AAA", "BBB", "CCC"});
  InsertEntry(0, 0, kEntrySidHeader, nullptr);
  std::strcpy(PlanAt(0)->entries[0].label, "SIDA-SID");
  PlanAt(0)->entries[1].type = kEntryProcedurePoint;
  RecomputeLegFigures(PlanAt(0));
  double d = SphereNm(55.0, 37.5, 55.0, 38.0);
  double dest = d + SphereNm(55.0, 38.0, 55.5, 38.5);
  struct Case {
    double knots;
    std::string ete_active, ete_dest;
  } cases[] = {
      {250, "", ""},
      {30, "ETE   --:--", "ETE   --:--"},
  };
  for (Case& c : cases) {
    FlyAt(55.0, 37.5, 90, c.knots);
    ASSERT_EQ(ActiveIndex(), 2);
    SelectLeftGroup(kLeftNav, 0);
    ShowDt(1);
    if (c.ete_active.empty()) {
      double h = static_cast<int>(d) / c.knots, hd = dest / c.knots;
      char a[16], b[16];
      std::snprintf(a, sizeof a, "ETE%5d:%02d", static_cast<int>(h), static_cast<int>((h - std::floor(h)) * 60));
      std::snprintf(b, sizeof b, "ETE%5d:%02d", static_cast<int>(hd), static_cast<int>((hd - std::floor(hd)) * 60));
      c.ete_active = a;
      c.ete_dest = b;
    }
    char dis[16], dis_dest[16];
    std::snprintf(dis, sizeof dis, "DIS%6dNM", static_cast<int>(d));
    std::snprintf(dis_dest, sizeof dis_dest, "DIS%6dNM", static_cast<int>(dest));
    EXPECT_EQ(RightRow(0), " > 2 BBB   ");
    EXPECT_EQ(RightRow(1), dis);
    EXPECT_EQ(RightRow(2), c.ete_active) << c.knots;
    EXPECT_EQ(RightRow(3), "   3 CCC   ");
    EXPECT_EQ(RightRow(4), dis_dest);
    EXPECT_EQ(RightRow(5), c.ete_dest) << c.knots;
    EXPECT_EQ(RightRow(6).substr(6), "D/T 1");
    // The FPL page numbers BBB 2 as well.
    ShowFpl(0);
    EXPECT_EQ(LeftRow(2), "} 2:BBB    ");
  }
}

TEST_F(RoutePagesTest, CompanionColumnUsesFourDigitFormsAndCapsAt9999) {
  SetPlan(1, {"AAA", "BBB", "CCC"});
  PlanAt(1)->entries[1].cumulative_nm = 1234.9;
  PlanAt(1)->entries[2].cumulative_nm = 12345;
  PlanAt(1)->entries[1].desired_track = 87.6;
  PlanAt(1)->entries[2].desired_track = 0.4;
  ShowFpl(1);
  struct Case {
    int page;
    const char* rows[4];
  } cases[] = {
      {1, {"DIS     ETE", "           ", "1234       ", "9999       "}},
      {3, {"DIS     DTK", "           ", "", "9999   000"}},
  };
  for (const Case& c : cases) {
    ShowDt(c.page);
    EXPECT_EQ(RightRow(0), c.rows[0]);
    EXPECT_EQ(RightRow(1), c.rows[1]);  // the first waypoint has no distance
    if (c.page == 3) {
      EXPECT_EQ(RightRow(2), "1234   087" + kDeg);
      EXPECT_EQ(RightRow(3), std::string(c.rows[3]) + kDeg);
    } else {
      EXPECT_EQ(RightRow(2), c.rows[2]);
      EXPECT_EQ(RightRow(3), c.rows[3]);
    }
  }
}

TEST_F(RoutePagesTest, Fpl0CompanionTimesDashesAndArrivalPastMidnight) {
  SetPlan(0, {"AAA", "BBB", "CCC", "XXX"});
  struct Case {
    double knots;
    int hour, minute, page;
    double to_go;
    const char* row;
  } cases[] = {
      {250, 12, 0, 1, 1234, "1234   4:56"},
      {30, 12, 0, 1, 1234, "1234  --:--"},
      {30, 12, 0, 1, 50, " 50   --:--"},
      {100, 23, 45, 2, 50, " 50    0:15"},   // 23:45 + 0:30
      {100, 23, 45, 2, 1234, "1234  12:05"},  // + 12:20
  };
  for (const Case& c : cases) {
    StoreSimClockTokens(c.hour, c.minute, 100, 2024, 0);
    FlyAt(55.0, 37.5, 90, c.knots);
    ASSERT_EQ(ActiveIndex(), 1);
    PlanAt(0)->entries[2].to_go_nm = c.to_go;
    ShowFpl(0);
    ShowDt(c.page);
    EXPECT_EQ(LeftRow(0), "{ 1:AAA    ");  // passed: nothing beside it (row 0 holds the header)
    EXPECT_EQ(LeftRow(2), "  3:CCC    ");
    EXPECT_EQ(RightRow(2), c.row) << c.knots << " " << c.to_go;
  }
}

TEST_F(RoutePagesTest, EteOf12345HoursShows9999) {
  SetPlan(0, {"AAA", "BBB", "CCC"});
  FlyAt(55.0, 37.5, 90, 31);
  PlanAt(0)->entries[2].to_go_nm = 12345.0 * 31;
  SelectLeftGroup(kLeftNav, 0);
  ShowDt(1);
  EXPECT_EQ(RightRow(4), "DIS  9999NM");
  EXPECT_EQ(RightRow(5), "ETE 9999:00");
}

TEST_F(RoutePagesTest, FlightTimerRunsFromThirtyKnotsAndClearsBelow) {
  SetPlan(0, {"AAA", "BBB", "CCC"});
  SelectLeftGroup(kLeftNav, 0);
  StoreSimClockTokens(23, 59, 100, 2024, 50);
  FlyAt(55.0, 37.5, 90, 30);
  StoreSimClockTokens(0, 1, 101, 2024, 10);  // across midnight: 1:20 later
  FlyAt(55.0, 37.5, 90, 30);
  SimClock e{};
  ASSERT_TRUE(FlightTimerElapsed(&e));
  EXPECT_EQ(e.hour * 3600 + e.minute * 60 + e.second, 80);
  ShowDt(4);
  EXPECT_EQ(RightRow(0), "  CCC   UTC");
  EXPECT_EQ(RightRow(1), "DEP   23:59");
  EXPECT_EQ(RightRow(2), "TIME  00:01");
  EXPECT_EQ(RightRow(3), "ETA   --:--");
  EXPECT_EQ(RightRow(4), "FLT    0:01");
  EXPECT_EQ(RightRow(5), "ETE   --:--");
  FlyAt(55.0, 37.5, 90, 29);  // slowing below 30 knots: dashes at once
  EXPECT_FALSE(FlightTimerElapsed(&e));
  Dispatch(kEventTick);
  EXPECT_EQ(RightRow(1), "DEP   --:--");
  EXPECT_EQ(RightRow(4), "FLT   --:--");
}

TEST_F(RoutePagesTest, WithoutARouteTheSummaryShowsOnlyItsHeader) {
  SelectLeftGroup(kLeftNav, 0);
  const char* headers[] = {"DIS     ETE", "DIS     UTC", "DIS     DTK", "           "};
  for (int page = 1; page <= 4; ++page) {
    ShowDt(page);
    EXPECT_EQ(RightRow(0), headers[page - 1]);
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(RightRow(row), "           ");
  }
}

}  // namespace
}  // namespace guidance_test
