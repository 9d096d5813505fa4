// "LOAD IN FPL": a SID or STAR into FPL 0, with the points copied into FPL 0's own pool.
#include "guidance/procedure_load.h"

#include <cstdio>
#include <cstring>

#include "guidance/active_route.h"
#include "guidance/flight_plan.h"

namespace {

constexpr int kSidNameChars = 6;
constexpr int kStarNameChars = 5;
constexpr int kSidHeaderPosition = 1;
// Room for every FPL 0 entry and as many again for points the route still refers to after a
// plan change, so a copy is reused only after the route has let go of it.
constexpr int kPoolSlots = 2 * kPlanEntryCapacity;

Waypoint g_pool[kPoolSlots];
int g_next_slot = 0;  // round robin: a freed copy is reused as late as possible

bool RefersTo(const FlightPlanEntry& e, const Waypoint* w) { return e.waypoint == w; }

bool LegRefersTo(const ActiveLeg& leg, const Waypoint* w) {
  return leg.to_waypoint == w || leg.from_waypoint == w || RefersTo(leg.from_entry, w) ||
         RefersTo(leg.to_entry, w);
}

bool InUse(const Waypoint* w) {
  const FlightPlan& p = g_flight_plans[0];
  for (int i = 0; i < p.count && i < kPlanEntryCapacity; ++i)
    if (RefersTo(p.entries[i], w)) return true;
  const RouteState& r = Route();
  return LegRefersTo(r.leg, w) || LegRefersTo(r.next, w) || LegRefersTo(r.leg_copy, w) ||
         RefersTo(r.direct_entry, w);
}

// A free slot of the pool, or nullptr.
Waypoint* TakeSlot(bool taken[kPoolSlots]) {
  for (int n = 0; n < kPoolSlots; ++n) {
    const int s = (g_next_slot + n) % kPoolSlots;
    if (taken[s] || InUse(&g_pool[s])) continue;
    taken[s] = true;
    g_next_slot = (s + 1) % kPoolSlots;
    return &g_pool[s];
  }
  return nullptr;
}

}  // namespace

int ProcedureEntriesNeeded(int point_count) { return 1 + (point_count > 0 ? point_count : 0); }

void ProcedureHeaderLabel(ProcedureSide side, const char* name, char* out, int cap) {
  if (out == nullptr || cap <= 0) return;
  if (side == kProcedureSid) {
    std::snprintf(out, static_cast<size_t>(cap), "%.*s-SID", kSidNameChars, name ? name : "");
  } else {
    std::snprintf(out, static_cast<size_t>(cap), "%.*s-STAR", kStarNameChars, name ? name : "");
  }
}

ProcedureLoadResult LoadProcedureIntoFpl0(ProcedureSide side, const char* name,
                                          const Waypoint* const* points, int point_count) {
  if (points == nullptr || point_count <= 0) return kProcedureNoPoints;
  FlightPlan* p = PlanAt(0);
  if (p->count < 1) MakeEmptyPlan(p);
  if (p->count + ProcedureEntriesNeeded(point_count) > kPlanEntryCapacity) return kProcedurePlanFull;

  // The copies first, so that nothing is inserted unless every point has its own.
  Waypoint* copies[kPlanEntryCapacity] = {};
  bool taken[kPoolSlots] = {};
  for (int i = 0; i < point_count; ++i) {
    if (points[i] == nullptr) return kProcedureNoPoints;
    copies[i] = TakeSlot(taken);
    if (copies[i] == nullptr) return kProcedurePlanFull;
  }
  for (int i = 0; i < point_count; ++i) *copies[i] = *points[i];

  const int header = side == kProcedureSid ? kSidHeaderPosition : p->count - 1;
  InsertEntry(0, header, side == kProcedureSid ? kEntrySidHeader : kEntryStarHeader, nullptr);
  ProcedureHeaderLabel(side, name, p->entries[header].label, kPlanLabelSize);
  for (int i = 0; i < point_count; ++i) {
    const int pos = side == kProcedureSid ? header + 1 + i : p->count - 1;
    InsertEntry(0, pos, kEntryProcedurePoint, copies[i]);
  }
  RecomputeLegFigures(p);
  return kProcedureLoaded;
}
