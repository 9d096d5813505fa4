// The D/T pages: a distance/time companion column beside the FPL page, or a summary of the
// route being flown, and the flight timer (guidance/flight_timer.h) behind D/T 4.
#include "pages/nav/dt_pages.h"

#include <cmath>

#include "core/page_services.h"
#include "core/sim_clock.h"
#include "core/sphere_math.h"
#include "display/screen_buffer.h"
#include "guidance/active_route.h"
#include "guidance/aircraft_fix.h"
#include "guidance/flight_plan.h"
#include "guidance/flight_timer.h"
#include "guidance/guidance_step.h"
#include "guidance/nav_math.h"
#include "pages/plans/fpl_pages.h"

// The right inner knob pages through D/T 1..4. This file never changes the mask.
uint32_t g_dt_page_mask = kRightInnerKnob;

constinit const PageGroup kDtPageGroup = {kRightDt, DtPageHandler, &g_dt_page_mask, kNoticePowerOn};

namespace {

constexpr int kDtPages = 4;
constexpr int kCol = 12;           // first column of the right window
constexpr int kLabelCol = 18;      // "D/T n" on the mode line
constexpr int kLabelRow = 6;
constexpr int kMinKnotsForTime = 30;  // times need more than this ground speed
constexpr int kMaxShownHours = 9999;
constexpr int kMaxShownNm = 9999;
constexpr int kFourDigitNm = 999;     // above this the distance takes four columns
constexpr uint8_t kDegreeSign = 176;

// The values are the number shown as "D/T n" and also index kHeaders.
enum DtPage : int32_t { kDtDistanceTime = 1, kDtArrival = 2, kDtTrack = 3, kDtDeparture = 4 };

// Set back to 1 only by kEventInitialise; the knob moves it in both directions, with wraparound.
int32_t g_dt_page = kDtDistanceTime;

struct Duration {
  bool valid;
  int32_t hours, minutes;
};

// D / GS: whole hours floored (at most 9999) and the minutes of the fraction, truncated.
Duration TimeFor(double nm, int32_t knots) {
  // A ground speed of 30 kt or less, a negative distance or a NaN distance gives an invalid
  // duration. Writing !(nm >= 0) is what catches NaN.
  if (knots <= kMinKnotsForTime || !(nm >= 0)) return {false, 0, 0};
  double h = nm / knots;
  double whole = std::floor(h);
  // Example: 125 nm at 100 kt gives h = 1.25, so whole = 1 and minutes = 15. The minutes come from
  // the fraction even when the hours are capped.
  Duration d{true, 0, static_cast<int32_t>((h - whole) * 60)};
  d.hours = whole >= kMaxShownHours ? kMaxShownHours : static_cast<int32_t>(whole);
  return d;
}

// The UTC time of day at the end of a duration from now.
Duration ArrivalFor(const Duration& d) {
  // An invalid duration passes through unchanged, so the row shows dashes.
  if (!d.valid) return d;
  SimClock c{};
  c.hour = d.hours;
  c.minute = d.minutes;
  AddSimTime(&c);
  return {true, c.hour, c.minute};
}

// NaN, zero and negative distances show as 0. Other values are truncated, so 12.9 becomes 12, and
// capped at 9999.
int WholeNm(double nm) {
  if (!(nm > 0)) return 0;
  return nm >= kMaxShownNm ? kMaxShownNm : static_cast<int>(nm);
}

// Truncates toward zero and then wraps into 0..359. For example, -10.5 becomes -10 and then 350,
// and 365 becomes 5.
int WholeDegrees(double deg) {
  if (!std::isfinite(deg)) return 0;
  int d = static_cast<int>(deg);
  return ((d % 360) + 360) % 360;
}

// Great-circle distance in km from the aircraft's present position to the waypoint, converted to
// nautical miles.
double NmFromAircraft(const Waypoint* w, const AircraftSnapshot& s) {
  double lat, lon;
  PresentPosition(s, &lat, &lon);
  return GreatCircleDistanceKm(lat, lon, w->lat, w->lon) * kKmToNm;
}

// ---------------------------------------------------------------- companion column

// What a row of the companion column shows: the distance and the entry, or nothing.
struct CompanionFigure {
  bool shown;
  double nm;
  bool has_time;
  const FlightPlanEntry* entry;
};

// Plan 0 is the plan being flown. Its rows show only while navigating a plan, and only from the
// active entry onward. The active row uses the live distance from the aircraft, and later rows use
// the entry's stored to_go_nm. Rows that are out of range or have no waypoint stay zeroed, so
// shown is false.
CompanionFigure FigureFor(int plan, int index, const AircraftSnapshot& s) {
  CompanionFigure f{};
  const FlightPlan* p = PlanAt(plan);
  if (p == nullptr || index < 0 || index >= p->count) return f;
  const FlightPlanEntry& e = p->entries[index];
  if (e.waypoint == nullptr) return f;
  f.entry = &e;
  if (plan != 0) {
    // A stored plan: cumulative distances, no times, nothing for its first waypoint.
    if (WaypointAtOrBefore(p, index - 1) < 0) return f;
    f.shown = true;
    f.nm = e.cumulative_nm;
    return f;
  }
  NavType type = NavigationType();
  if (type != kNavPlan && type != kNavDirectPlan) return f;
  int active = ActiveIndex();
  if (index < active) return f;
  f.shown = true;
  f.has_time = true;
  f.nm = index == active ? NmFromAircraft(e.waypoint, s) : e.to_go_nm;
  return f;
}

// Every format fills exactly 11 columns. When the distance needs four digits the gap loses one
// column: "%3d%5d:%02d" is 3+5+1+2 and "%4d%4d:%02d" is 4+4+1+2.
void CompanionRow(int row, const CompanionFigure& f, int32_t knots) {
  if (!f.shown) {
    PutText(row, kCol, 0, "%-11s", "");
    return;
  }
  int nm = WholeNm(f.nm);
  bool wide = nm > kFourDigitNm;
  // D/T 3 shows the desired track whether or not the row has a time, so stored plans show tracks
  // too.
  if (g_dt_page == kDtTrack) {
    int dtk = WholeDegrees(f.entry->desired_track);
    if (wide) {
      PutText(row, kCol, 0, "%4d   %03d%c", nm, dtk, kDegreeSign);
    } else {
      PutText(row, kCol, 0, "%3d    %03d%c", nm, dtk, kDegreeSign);
    }
    return;
  }
  if (!f.has_time) {
    if (wide) {
      PutText(row, kCol, 0, "%4d%-7s", nm, "");
    } else {
      PutText(row, kCol, 0, "%3d%-8s", nm, "");
    }
    return;
  }
  // The time is worked from the truncated whole miles, not from f.nm.
  Duration t = TimeFor(nm, knots);
  // D/T 2 turns the ETE into a UTC arrival time. D/T 1 keeps the ETE.
  if (g_dt_page == kDtArrival) t = ArrivalFor(t);
  if (!t.valid) {
    if (wide) {
      PutText(row, kCol, 0, "%4d  --:--", nm);
    } else {
      PutText(row, kCol, 0, "%3d   --:--", nm);
    }
  } else if (wide) {
    PutText(row, kCol, 0, "%4d%4d:%02d", nm, t.hours, t.minutes);
  } else {
    PutText(row, kCol, 0, "%3d%5d:%02d", nm, t.hours, t.minutes);
  }
}

// Index 0 is unused. Index 4 is empty because D/T 4 always draws the summary, which writes its own
// header or a blank one.
const char* const kHeaders[] = {"", "DIS     ETE", "DIS     UTC", "DIS     DTK", ""};

void DrawCompanion(const AircraftSnapshot& s) {
  int32_t knots = GroundSpeedKnots(s, kKmhPerKnotSingle);
  PutText(0, kCol, 0, "%-11s", kHeaders[g_dt_page]);
  int plan = FplShownPlan();
  // Each of rows 1..5 follows the plan entry that the FPL page shows on the same row.
  for (int row = 1; row <= 5; ++row) CompanionRow(row, FigureFor(plan, FplRowEntry(row), s), knots);
}

// ---------------------------------------------------------------- route summary

void BlankSummary() {
  PutText(0, kCol, 0, "%-11s", kHeaders[g_dt_page]);
  for (int row = 1; row <= 5; ++row) PutText(row, kCol, 0, "%-11s", "");
}

void EteRow(int row, const Duration& t) {
  if (t.valid) {
    PutText(row, kCol, 0, "ETE%5d:%02d", t.hours, t.minutes);
  } else {
    PutText(row, kCol, 0, "ETE   --:--");
  }
}

void UtcRow(int row, const Duration& t) {
  if (t.valid) {
    PutText(row, kCol, 0, "   %02d:%02dUTC", t.hours, t.minutes);
  } else {
    PutText(row, kCol, 0, "   --:--UTC");
  }
}

void ClockRow(int row, const char* name, bool valid, int32_t h, int32_t m) {
  if (valid) {
    PutText(row, kCol, 0, "%-6s%02d:%02d", name, h, m);
  } else {
    PutText(row, kCol, 0, "%-6s--:--", name);
  }
}

// Blanks the column unless a plan is being flown with an active leg, the plan is not empty, and
// the active index is in range with a waypoint.
void DrawSummary(const AircraftSnapshot& s) {
  const FlightPlan* p = PlanAt(0);
  NavType type = NavigationType();
  int active = ActiveIndex();
  if ((type != kNavPlan && type != kNavDirectPlan) || !LegActive() || p->count <= 0 ||
      active < 0 || active >= p->count || p->entries[active].waypoint == nullptr) {
    BlankSummary();
    return;
  }
  int dest = p->count - 1;
  // If the last entry has no waypoint, the destination becomes the last entry with one at or
  // before it. A result of -1 blanks the column below.
  if (p->entries[dest].waypoint == nullptr) dest = WaypointAtOrBefore(p, dest);
  int next = active + 1 < p->count ? active + 1 : -1;
  // On the destination itself, the next entry is the destination, so D/T 3's second block repeats
  // it.
  if (active == dest) next = dest;
  if (dest < 0 || next < 0 || p->entries[next].waypoint == nullptr) {
    BlankSummary();
    return;
  }
  const FlightPlanEntry& act = p->entries[active];
  double d = NmFromAircraft(act.waypoint, s);
  // The active waypoint's distance is live. The destination and next distances use the stored
  // to_go_nm, unless that entry is the active one.
  double dest_nm = active == dest ? d : p->entries[dest].to_go_nm;
  double next_nm = active == next ? d : p->entries[next].to_go_nm;
  int32_t knots = GroundSpeedKnots(s, kKmhPerKnotSingle);
  bool alert = WaypointAlert(FixOf(s));
  // Like the companion column, the time to the active waypoint uses the truncated whole miles. The
  // time to the destination uses the exact distance.
  Duration to_active = TimeFor(WholeNm(d), knots);
  Duration to_dest = TimeFor(dest_nm, knots);

  if (g_dt_page == kDtDeparture) {
    // '>' marks that the destination is the active waypoint. The blink below covers only that
    // marker column.
    PutText(0, kCol, 0, " %c%-5s UTC", active == dest ? '>' : ' ', p->entries[dest].waypoint->ident);
    if (alert && active == dest) SetAttr(0, kCol + 1, 1, kAttrBlink);
    SimClock dep{}, elapsed{};
    // DEP shows dashes when FlightTimerDeparture reports false.
    bool running = FlightTimerDeparture(&dep);
    ClockRow(1, "DEP", running, dep.hour, dep.minute);
    SimClock now{};
    ReadSimClock(&now);
    ClockRow(2, "TIME", true, now.hour, now.minute);
    Duration eta = ArrivalFor(to_dest);
    ClockRow(3, "ETA", eta.valid, eta.hours, eta.minutes);
    if (FlightTimerElapsed(&elapsed)) {
      PutText(4, kCol, 0, "FLT   %2d:%02d", elapsed.hour, elapsed.minute);
    } else {
      PutText(4, kCol, 0, "FLT   --:--");
    }
    EteRow(5, to_dest);
    return;
  }
  PutText(0, kCol, 0, " >%2d %-6s", EntryNumber(p, active), act.waypoint->ident);
  if (alert) SetAttr(0, kCol + 1, 1, kAttrBlink);
  PutText(1, kCol, 0, "DIS%6dNM", WholeNm(d));
  // D/T 3 shows the next leg in rows 3..5 instead of the destination.
  if (g_dt_page == kDtTrack) {
    const FlightPlanEntry& nx = p->entries[next];
    PutText(2, kCol, 0, "DTK    %03d%c", WholeDegrees(act.desired_track), kDegreeSign);
    PutText(3, kCol, 0, "  %2d %-6s", EntryNumber(p, next), nx.waypoint->ident);
    PutText(4, kCol, 0, "DIS%6dNM", WholeNm(next_nm));
    PutText(5, kCol, 0, "DTK    %03d%c", WholeDegrees(nx.desired_track), kDegreeSign);
    return;
  }
  PutText(3, kCol, 0, "  %2d %-6s", EntryNumber(p, dest), p->entries[dest].waypoint->ident);
  PutText(4, kCol, 0, "DIS%6dNM", WholeNm(dest_nm));
  // D/T 2 shows UTC arrival times and D/T 1 shows ETEs, for both the active waypoint and the
  // destination.
  if (g_dt_page == kDtArrival) {
    UtcRow(2, ArrivalFor(to_active));
    UtcRow(5, ArrivalFor(to_dest));
  } else {
    EteRow(2, to_active);
    EteRow(5, to_dest);
  }
}

void Draw() {
  const AircraftSnapshot& s = StepAircraft();
  // The companion column is drawn only while the left window holds the FPL page and the page is
  // not D/T 4. Otherwise the summary is drawn.
  if (LeftGroupType() == kLeftFpl && g_dt_page != kDtDeparture) {
    DrawCompanion(s);
  } else {
    DrawSummary(s);
  }
  PutText(kLabelRow, kLabelCol, 0, "D/T %d", g_dt_page);
  Publish();
}

}  // namespace

// Initialise resets to D/T 1 without drawing. The knob wraps 4 to 1 and 1 to 4, then redraws. Each
// tick redraws. Every code returns kPageDone.
int DtPageHandler(int code) {
  switch (code) {
    case kEventInitialise:
      g_dt_page = kDtDistanceTime;
      break;
    case kKeyRightInnerForward:
      g_dt_page = g_dt_page == kDtPages ? 1 : g_dt_page + 1;
      Draw();
      break;
    case kKeyRightInnerBack:
      g_dt_page = g_dt_page == 1 ? kDtPages : g_dt_page - 1;
      Draw();
      break;
    case kEventTick:
      Draw();
      break;
    default:
      break;
  }
  return kPageDone;
}

int32_t DtPageNumber() { return g_dt_page; }
