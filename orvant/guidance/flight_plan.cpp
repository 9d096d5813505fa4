// The flight-plan store and its editing operations.
#include "guidance/flight_plan.h"

#include <cmath>
#include <cstring>

#include "guidance/fpl0_changes.h"
#include "guidance/nav_math.h"
#include "navdb/variation.h"

FlightPlan g_flight_plans[kPlanCount];

namespace {

bool Valid(int plan) { return plan >= 0 && plan < kPlanCount; }

// Tenths of a degree, truncated toward zero.
int64_t Tenths(double v) {
  // Non-finite or huge values give 0, so the cast stays within int64. For example, 12.37 gives 123
  // and -12.37 gives -123.
  double t = v * 10.0;
  if (!std::isfinite(t) || std::fabs(t) > 1e15) return 0;
  return static_cast<int64_t>(t);
}

}  // namespace

FlightPlan* PlanAt(int plan) { return Valid(plan) ? &g_flight_plans[plan] : nullptr; }

void ClearAllPlans() { std::memset(g_flight_plans, 0, sizeof g_flight_plans); }

void MakeEmptyPlan(FlightPlan* p) {
  std::memset(p, 0, sizeof *p);
  // Set explicitly because memset leaves type 0, which is kEntryNdb.
  p->entries[0].type = kEntryEmpty;
  p->count = 1;
}

void RecomputeLegFigures(FlightPlan* p) {
  if (p == nullptr || p->count <= 0) return;
  // Clamps a count beyond the array so the loop stays inside entries.
  if (p->count > kPlanEntryCapacity) p->count = kPlanEntryCapacity;
  p->entries[0].leg_nm = 0.0;
  p->entries[0].cumulative_nm = 0.0;
  double sum = 0.0;
  for (int i = 1; i < p->count; ++i) {
    const Waypoint* a = p->entries[i - 1].waypoint;
    const Waypoint* b = p->entries[i].waypoint;
    if (a == nullptr || b == nullptr) continue;
    FlightPlanEntry& e = p->entries[i];
    e.leg_nm = GreatCircleDistanceKm(a->lat, a->lon, b->lat, b->lon) * kKmToNm;
    sum += e.leg_nm;
    e.cumulative_nm = sum;
    // The track uses the variation at the leg's start waypoint, passed longitude first.
    e.desired_track = InitialBearing(a->lat, a->lon, b->lat, b->lon, VariationAt(a->lon, a->lat));
  }
}

bool InsertEntry(int plan, int pos, PlanEntryType type, const Waypoint* waypoint) {
  FlightPlan* p = PlanAt(plan);
  // pos may equal count, which appends. count must be below 31 so that the shift into index count
  // fits.
  if (p == nullptr || p->count >= kPlanEntryCapacity || pos < 0 || pos > p->count) return false;
  // Shifting from the top down copies each entry before its slot is overwritten.
  for (int i = p->count; i > pos; --i) p->entries[i] = p->entries[i - 1];
  FlightPlanEntry& e = p->entries[pos];
  std::memset(&e, 0, sizeof e);
  // An insertion without a waypoint becomes type 5, unless it is a SID or STAR header, which keeps
  // its type.
  e.type = (waypoint != nullptr || IsProcedureHeader(type)) ? type : kEntryEmpty;
  e.waypoint = waypoint;
  ++p->count;
  // FPL 0 changes are reported so the active route's Direct-To index follows its record.
  if (plan == 0) NoteFpl0Insert(pos);
  return true;
}

void DeleteEntry(int plan, int pos) {
  FlightPlan* p = PlanAt(plan);
  if (p == nullptr || pos < 0 || pos >= p->count) return;
  // Removing the only entry leaves count 1 with an empty entry, never count 0.
  if (p->count <= 1) {
    MakeEmptyPlan(p);
  } else {
    for (int i = pos; i + 1 < p->count; ++i) p->entries[i] = p->entries[i + 1];
    // Zeroes the vacated last slot.
    std::memset(&p->entries[p->count - 1], 0, sizeof p->entries[0]);
    --p->count;
  }
  if (plan == 0) NoteFpl0Delete(pos);
}

void CompactPlan(int plan) {
  FlightPlan* p = PlanAt(plan);
  if (p == nullptr) return;
  // Each call removes at most one trailing entry and one inner entry, so more gaps need more
  // calls.
  if (p->count > 1 && p->entries[p->count - 1].waypoint == nullptr) {
    std::memset(&p->entries[p->count - 1], 0, sizeof p->entries[0]);
    --p->count;
  }
  for (int i = 0; i < p->count; ++i) {
    if (p->entries[i].waypoint == nullptr && !IsProcedureHeader(p->entries[i].type)) {
      DeleteEntry(plan, i);
      return;
    }
  }
}

void CopyPlan(int dst, int src) {
  FlightPlan* d = PlanAt(dst);
  const FlightPlan* s = PlanAt(src);
  if (d == nullptr || s == nullptr || d == s) return;
  // The result is built in a local and assigned whole, so dst changes only once it is complete.
  FlightPlan out;
  std::memset(&out, 0, sizeof out);
  int n = s->count < kPlanEntryCapacity ? s->count : kPlanEntryCapacity;
  for (int i = 0; i < n; ++i) {
    const FlightPlanEntry& e = s->entries[i];
    // Drops empty entries, headers and procedure points. For example, [A, SID header, P, B]
    // becomes [A, B].
    if (e.waypoint == nullptr || e.type == kEntryProcedurePoint) continue;
    out.entries[out.count++] = e;
  }
  if (out.count == 0) MakeEmptyPlan(&out);
  RecomputeLegFigures(&out);
  *d = out;
  if (dst == 0) NoteFpl0Replaced();
}

void ReverseIntoFpl0(int src) {
  const FlightPlan* s = PlanAt(src);
  // Only plans 1..25 can be the source.
  if (s == nullptr || src == 0) return;
  FlightPlan out;
  std::memset(&out, 0, sizeof out);
  int n = s->count < kPlanEntryCapacity ? s->count : kPlanEntryCapacity;
  // A, B, C becomes C, B, A, including any headers and empty entries.
  for (int i = 0; i < n; ++i) out.entries[i] = s->entries[n - 1 - i];
  out.count = n;
  // A source with count 0 (a cleared store) still yields an empty plan.
  if (out.count <= 0) MakeEmptyPlan(&out);
  RecomputeLegFigures(&out);
  g_flight_plans[0] = out;
  NoteFpl0Replaced();
}

namespace {

// The walk shared by the two block deletions: from the first entry of type `header`, delete
// entries of the types `header` and 8, stop at `stop` (or never when stop is -1), step over
// the rest.
void DeleteBlock(int32_t header, int32_t stop) {
  FlightPlan* p = &g_flight_plans[0];
  int pos = 0;
  while (pos < p->count && p->entries[pos].type != header) ++pos;
  if (pos >= p->count) return;
  while (pos < p->count) {
    int32_t t = p->entries[pos].type;
    if (t == stop) break;
    // After a deletion pos stays put, because the next entry slides into it.
    if (t == header || t == kEntryProcedurePoint) {
      int before = p->count;
      DeleteEntry(0, pos);
      // DeleteEntry on a one-entry plan keeps count 1, so an unchanged count ends the walk.
      if (p->count == before) break;  // the last entry went: an empty plan remains
    } else {
      ++pos;
    }
  }
}

}  // namespace

// The SID walk stops at the STAR header, while -1 matches no type so the STAR walk runs to the
// end. For example, [A, SID, P, P, STAR, P, B] becomes [A, STAR, P, B], and then [A, B].
void DeleteSidBlock() { DeleteBlock(kEntrySidHeader, kEntryStarHeader); }
void DeleteStarBlock() { DeleteBlock(kEntryStarHeader, -1); }

int WaypointCount(const FlightPlan* p) {
  if (p == nullptr) return 0;
  int n = 0;
  for (int i = 0; i < p->count && i < kPlanEntryCapacity; ++i)
    if (p->entries[i].waypoint != nullptr) ++n;
  return n;
}

int LegCount(const FlightPlan* p) {
  int n = WaypointCount(p);
  // Three waypoints give 2 legs, and one or none gives 0.
  return n >= 2 ? n - 1 : 0;
}

bool PlanUsable(const FlightPlan* p) { return p != nullptr && p->count >= 2 && WaypointCount(p) > 1; }

int PlanHoldingWaypoint(const Waypoint* w) {
  if (w == nullptr) return -1;
  for (int plan = 0; plan < kPlanCount; ++plan) {
    const FlightPlan& p = g_flight_plans[plan];
    for (int i = 0; i < p.count && i < kPlanEntryCapacity; ++i)
      if (p.entries[i].waypoint == w) return plan;
  }
  return -1;
}

bool WaypointInFpl0(const Waypoint* w) {
  if (w == nullptr) return false;
  const FlightPlan& p = g_flight_plans[0];
  for (int i = 0; i + 1 < p.count && i < kPlanEntryCapacity; ++i) {
    const Waypoint* e = p.entries[i].waypoint;
    // Positions match by truncated tenths. For example, 12.37 and 12.31 both give 123, and -0.05
    // and 0.05 both give 0.
    if (e != nullptr && Tenths(e->lat) == Tenths(w->lat) && Tenths(e->lon) == Tenths(w->lon))
      return true;
  }
  return false;
}

int EntryNumber(const FlightPlan* p, int pos) {
  if (p == nullptr || pos < 0 || pos >= p->count) return 0;
  const FlightPlanEntry& at = p->entries[pos];
  if (at.waypoint == nullptr && IsProcedureHeader(at.type)) return 0;
  int n = 0;
  for (int i = 0; i <= pos; ++i) {
    const FlightPlanEntry& e = p->entries[i];
    // Counts waypoint entries and empty entries, but not waypointless headers. For example, in [A,
    // SID header, P, B], position 3 is number 3.
    if (e.waypoint != nullptr || !IsProcedureHeader(e.type)) ++n;
  }
  return n;
}

int WaypointAtOrBefore(const FlightPlan* p, int pos) {
  if (p == nullptr) return -1;
  // A pos beyond the plan clamps to its last entry. A negative pos or a count of 0 skips the loop
  // and gives -1.
  if (pos >= p->count) pos = p->count - 1;
  for (int i = pos; i >= 0; --i)
    if (p->entries[i].waypoint != nullptr) return i;
  return -1;
}
