// The twenty-six flight plans (FPL 0 is the active route, 1..25 stored plans) and the operations
// that change them. Entries refer to database records through their Waypoint header; the plans
// are cleared whenever the database is released, so a reference never outlives its record.
//
// Worker thread only, except the replacement of FPL 0 by the simulator plan import, which runs
// on the worker too but under the flight-plan import lock (sim_plan_import.h).
#pragma once

#include <cstdint>

#include "navdb/records.h"

constexpr int kPlanCount = 26;
constexpr int kPlanEntryCapacity = 31;  // 30 for the pilot, one spare for procedure insertions
constexpr int kPlanPilotEntries = 30;
constexpr int kPlanLabelSize = 20;

// Entry types, as stored in fpls.dat (TYPE). 0..4 are the waypoint kinds.
enum PlanEntryType : int32_t {
  kEntryNdb = 0,
  kEntryVor = 1,
  kEntryAirport = 2,
  kEntryIntersection = 3,
  kEntrySupplemental = 4,
  kEntryEmpty = 5,            // made by an insertion without a waypoint
  kEntrySidHeader = 6,        // no waypoint; label "<name cut to 6>-SID"
  kEntryStarHeader = 7,       // no waypoint; label "<name cut to 5>-STAR"
  kEntryProcedurePoint = 8,   // a point of the SID or STAR whose header precedes it
};

// The entry type of a waypoint of a kind: kEntryNdb .. kEntrySupplemental share the kinds' numbers.
constexpr PlanEntryType EntryTypeOf(WaypointKind kind) { return static_cast<PlanEntryType>(kind); }
static_assert(static_cast<int>(kEntryNdb) == kNdb && static_cast<int>(kEntryVor) == kVor &&
              static_cast<int>(kEntryAirport) == kAirport &&
              static_cast<int>(kEntryIntersection) == kIntersection &&
              static_cast<int>(kEntrySupplemental) == kSupplemental);

struct FlightPlanEntry {
  PlanEntryType type;
  const Waypoint* waypoint;  // nullptr for empty and header entries
  double leg_nm;             // from the previous entry's waypoint; 0 for entry 0
  double cumulative_nm;      // sum of the leg distances from entry 0
  double to_go_nm;           // FPL 0: along the route from the present position
  double desired_track;      // degrees magnetic, leg initial course with the variation at its start
  char label[kPlanLabelSize];
};

struct FlightPlan {
  FlightPlanEntry entries[kPlanEntryCapacity];
  int32_t count;  // 1..31 after loading; 0 only after the store is cleared
};

extern FlightPlan g_flight_plans[kPlanCount];

inline bool IsProcedureHeader(PlanEntryType type) {
  return type == kEntrySidHeader || type == kEntryStarHeader;
}

// nullptr for a plan number outside 0..25.
FlightPlan* PlanAt(int plan);
// Every plan count 0 (the store as at module start).
void ClearAllPlans();
// Count 1, entry 0 without a waypoint.
void MakeEmptyPlan(FlightPlan* p);
// Leg distance, cumulative distance and desired track of every entry whose previous entry also
// has a waypoint; entries after a gap keep their figures and add nothing to the running sum.
void RecomputeLegFigures(FlightPlan* p);

// Shifts the entries from pos up by one and places (type, waypoint) at pos; without a waypoint
// the new entry is empty (type 5) unless it is a procedure header. false when the plan already
// holds 31 entries or pos is outside 0..count.
bool InsertEntry(int plan, int pos, PlanEntryType type, const Waypoint* waypoint);
// Removes the entry at pos; the only entry of a plan leaves an empty plan (count 1).
void DeleteEntry(int plan, int pos);
// Drops one trailing entry without a waypoint, then the first empty non-header entry.
void CompactPlan(int plan);
// dst := the entries of src that have a waypoint and are not procedure points. A source without
// any gives an empty plan (count 1), never count 0.
void CopyPlan(int dst, int src);
// FPL 0 := every entry of src in reverse order, leg figures recomputed.
void ReverseIntoFpl0(int src);
// FPL 0: remove the SID header and its points (up to the STAR header) / the STAR header and its
// points; other entries stay.
void DeleteSidBlock();
void DeleteStarBlock();

int WaypointCount(const FlightPlan* p);
int LegCount(const FlightPlan* p);
// At least two entries, more than one with a waypoint.
bool PlanUsable(const FlightPlan* p);
// The lowest plan number referring to the record, or -1.
int PlanHoldingWaypoint(const Waypoint* w);
// An FPL 0 entry other than the last lies on the record's position (tenths of degrees, truncated).
bool WaypointInFpl0(const Waypoint* w);
// The entry's number as the pilot sees it: its position counting every entry but procedure
// headers, from 1. The FPL page and the D/T pages both number entries this way. 0 for a header
// or a position outside the plan.
int EntryNumber(const FlightPlan* p, int pos);
// The nearest position at or before pos whose entry has a waypoint, or -1.
int WaypointAtOrBefore(const FlightPlan* p, int pos);
