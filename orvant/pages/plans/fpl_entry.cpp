// Typing a waypoint into a plan line on the FPL page: the line inserted (or typed into in place
// when the plan is full and the line empty), the completion shown as the knob turns, and ENT:
// one record shown in the right window for confirmation, several offered in the chooser nearest
// first, none handed to the user-waypoint page.
#include <algorithm>
#include <cstdio>

#include "core/sphere_math.h"
#include "display/screen_buffer.h"
#include "guidance/active_route.h"
#include "guidance/fpl0_changes.h"
#include "guidance/nav_math.h"
#include "guidance/plan_file.h"
#include "navdb/database.h"
#include "pages/plans/fpl_page_state.h"

namespace fpl_page {

namespace {

constexpr int kMatchCapacity = 1024;  // records looked at for the chooser; the nearest 99 are kept
const char* const kKindNames[] = {"NDB", "VOR", "APT", "INT", "SUP"};

}  // namespace

void DrawTypedLine() {
  int row = g_fpl.cursor_row;
  PutText(row, 0, 0, "%3d:%-7s", EntryNumber(Shown(), g_fpl.cursor_index), g_fpl.entry.text);
  SetAttr(row, 0, kLineCells, 0);
  if (g_fpl.confirming) {
    SetAttr(row, kIdentCol, kIdentCells, kAttrBlinkInverse);
  } else {
    SetAttr(row, kIdentCol, kIdentCells, kAttrInverse);
    SetAttr(row, kIdentCol + g_fpl.entry.column, 1, kAttrBlinkInverse);
  }
}

void EndEntry() {
  if (g_fpl.confirming) {
    RestoreScreen();
    ReleaseControls();
  }
  g_fpl.entry.active = false;
  g_fpl.confirming = false;
  g_fpl.awaiting_user = false;
  g_fpl.inserted = false;
  SetEntPromptA(false);
}

// CLR while typing: the inserted line goes again; a line typed into in place stays as it was.
void CancelEntry() {
  bool inserted = g_fpl.inserted;
  EndEntry();
  if (!inserted) return;
  int plan = ShownNumber();
  DeleteEntry(plan, g_fpl.cursor_index);
  if (plan == 0) NoteFpl0Delete(g_fpl.cursor_index);
  RecomputeLegFigures(Shown());
  AfterDelete();
}

void TypeChar(int step) {
  FlightPlan* p = Shown();
  int plan = ShownNumber();
  if (!g_fpl.entry.active) {
    int i = g_fpl.cursor_index;
    if (i < 0 || i >= p->count) return;
    if (p->count >= kPlanPilotEntries) {
      ShowStatusText(" FPL  FULL ");
      // Only an empty line may still be typed into, in place.
      const FlightPlanEntry& e = p->entries[i];
      if (e.waypoint != nullptr || IsProcedureHeader(e.type)) return;
      g_fpl.inserted = false;
    } else {
      if (!InsertEntry(plan, i, kEntryEmpty, nullptr)) return;
      if (plan == 0) NoteFpl0Insert(i);
      g_fpl.inserted = true;
    }
    // The list from the new line down, before the entry starts (while it is typed only the
    // typed line is redrawn).
    Draw();
    StartIdentEntry(&g_fpl.entry);
  }
  StepIdentChar(&g_fpl.entry, step);
  SetEntPromptA(true);
}

// The record shown in the right window with its kind's page, for confirmation.
void DrawCandidate() {
  const Waypoint* w = g_fpl.candidate.waypoint;
  int32_t kind = g_fpl.candidate.type;
  if (kind < kNdb || kind > kSupplemental) kind = kSupplemental;
  ShowWaypointPage(WaypointRef{w, kind}, false);
}

void StartConfirmation(const IdentMatch& m) {
  g_fpl.candidate = FlightPlanEntry{};
  g_fpl.candidate.type = EntryTypeOf(m.kind);
  g_fpl.candidate.waypoint = m.record;
  SaveScreen();
  g_fpl.confirming = true;
  CaptureControls(kLeftFpl);
  DrawCandidate();
  SetEntPromptA(true);
}

double NmFromAircraft(const Waypoint* w) {
  double lat, lon;
  PresentPosition(StepAircraft(), &lat, &lon);
  return GreatCircleDistanceKm(lat, lon, w->lat, w->lon) * kKmToNm;
}

const char* RegionOf(const IdentMatch& m) {
  switch (m.kind) {
    case kNdb: return static_cast<const NdbRecord*>(m.record)->region;
    case kVor: return static_cast<const VorRecord*>(m.record)->region;
    case kAirport: return static_cast<const AirportRecord*>(m.record)->region;
    default: return static_cast<const PointRecord*>(m.record)->region;
  }
}

// Several records: the chooser lists the nearest 99, nearest first, "%2d APT  UU?".
void OpenDuplicates(const IdentMatch* found, int n) {
  struct Near {
    double nm;
    IdentMatch m;
  };
  static Near near[kMatchCapacity];
  for (int i = 0; i < n; ++i) near[i] = Near{NmFromAircraft(found[i].record), found[i]};
  std::stable_sort(near, near + n, [](const Near& a, const Near& b) { return a.nm < b.nm; });
  g_fpl.match_count = std::min(n, kChooserMaxEntries);
  ChooserClear(near[0].m.record->ident);
  for (int i = 0; i < g_fpl.match_count; ++i) {
    g_fpl.matches[i] = near[i].m;
    int kind = near[i].m.kind >= 0 && near[i].m.kind < kWaypointKindCount ? near[i].m.kind : kSupplemental;
    char line[kChooserLineChars + 1];
    std::snprintf(line, sizeof line, "%2d %-3s  %.2s?", i + 1, kKindNames[kind], RegionOf(near[i].m));
    if (!ChooserAddLine(line)) break;
  }
  OpenChooser(kLeftFpl);
  g_fpl.choosing = true;
}

void TakeTyped() {
  static IdentMatch found[kMatchCapacity];
  int n = IdentMatches(g_fpl.entry, found, kMatchCapacity);
  if (n == 0) {
    // No record of that ident: the user-waypoint page creates one and answers with -2.
    SelectRightGroup(kRightSup, 0);
    g_fpl.awaiting_user = StartUserWaypointCreation(g_fpl.entry.text, kLeftFpl) == 0;
    if (!g_fpl.awaiting_user) CancelEntry();
    return;
  }
  if (n == 1) {
    StartConfirmation(found[0]);
    return;
  }
  OpenDuplicates(found, n);
}

// The candidate goes into the typed line; the cursor moves on as with the outer knob.
void WriteCandidate() {
  FlightPlan* p = Shown();
  int i = g_fpl.cursor_index;
  if (i < 0 || i >= p->count || g_fpl.candidate.waypoint == nullptr) {
    EndEntry();
    return;
  }
  p->entries[i].type = g_fpl.candidate.type;
  p->entries[i].waypoint = g_fpl.candidate.waypoint;
  RecomputeLegFigures(p);
  EndEntry();
  SavePlanOrSay(ShownNumber());
  if (ShownNumber() == 0) NoteFpl0Replaced();
  MoveForward();
}

void InsertRightWaypoint() {
  const WaypointRef shown = CurrentRightWaypoint();
  if (shown.record == nullptr || shown.kind < kNdb || shown.kind > kSupplemental) return;
  FlightPlan* p = Shown();
  const int plan = ShownNumber();
  const int i = g_fpl.cursor_index;
  if (i < 0 || i >= p->count) return;
  if (p->count >= kPlanPilotEntries) {
    ShowStatusText(" FPL  FULL ");
    return;
  }
  if (!InsertEntry(plan, i, kEntryEmpty, nullptr)) return;
  if (plan == 0) NoteFpl0Insert(i);
  g_fpl.candidate = FlightPlanEntry{};
  g_fpl.candidate.type = static_cast<PlanEntryType>(shown.kind);
  g_fpl.candidate.waypoint = shown.record;
  WriteCandidate();
}

}  // namespace fpl_page
