// The FPL pages: the plans shown line by line, the active-leg markers on FPL 0, the cursor with
// its line prompts ("DEL xxx?", "DELETE FPL?") and the top-row commands USE, INVRT and LOAD.
#include "pages/plans/fpl_pages.h"

#include "pages/database_listeners.h"
#include "pages/plans/fpl_page_state.h"

#include <cstring>

#include "core/page_services.h"
#include "display/screen_buffer.h"
#include "guidance/active_route.h"
#include "guidance/aircraft_fix.h"
#include "guidance/flight_plan.h"
#include "guidance/fpl0_changes.h"
#include "guidance/guidance_step.h"
#include "guidance/nav_mode.h"
#include "guidance/plan_file.h"
#include "navdb/database.h"

// Starts as the base keys only; UpdateMask adds the left outer knob while the cursor is on and no
// DELETE FPL? prompt is up.
uint32_t g_fpl_page_mask = kKeyEnt | kKeyClear | kKeyLeftCursor | kLeftInnerKnob;

constinit const PageGroup kFplPageGroup = {kLeftFpl, FplPageHandler, &g_fpl_page_mask, kNoticePowerOn};

// A failed write is reported only on the status line; callers carry on with the plan in memory
// unchanged.
void SavePlanOrSay(int plan) {
  if (!SavePlan(plan)) ShowStatusText("NOT WRITTEN");
}

namespace fpl_page {

// Shared with fpl_entry.cpp; Reset puts it back to its defaults.
FplState g_fpl;



// plan is -1 only briefly after USE or INVRT; both accessors map it to FPL 0, so PlanAt never gets
// a negative number.
FlightPlan* Shown() { return PlanAt(g_fpl.plan < 0 ? 0 : g_fpl.plan); }
int ShownNumber() { return g_fpl.plan < 0 ? 0 : g_fpl.plan; }

// Must follow every change to cursor_on or delete_plan_pending; CursorOn, CursorOff, Clear and
// Reset call it.
void UpdateMask() {
  g_fpl_page_mask = kBaseMask | (g_fpl.cursor_on && !g_fpl.delete_plan_pending ? kLeftOuterKnob : 0);
}

// True for a flight-plan leg and for a Direct-To to a plan waypoint; this gates FPL 0 scrolling
// and its markers.
bool FlightPlanNavigation() {
  NavType t = NavigationType();
  return t == kNavPlan || t == kNavDirectPlan;
}

// One plan line in the 11 columns of the left window.
void DrawLine(int row, const FlightPlan* p, int index) {
  // row_entry maps each row back to its entry for DrawMarkers, CursorOn and FplRowEntry. The
  // number fills columns 0-2 and the separator column 3, which HighlightCursor reads back; e.g.
  // entry 3 with ident ABC draws "  3:ABC    ".
  g_fpl.row_entry[row] = index;
  const FlightPlanEntry& e = p->entries[index];
  if (IsProcedureHeader(e.type)) {
    PutText(row, 0, 0, " %-10.10s", e.label);
  } else if (e.waypoint != nullptr) {
    PutText(row, 0, 0, "%3d%c%-7.6s", EntryNumber(p, index),
            e.type == kEntryProcedurePoint ? '.' : ':', e.waypoint->ident);
  } else {
    PutText(row, 0, 0, "%3d:%-7s", EntryNumber(p, index), "");
  }
}

void BlankRow(int row) {
  // -1 keeps markers and the cursor start off this row.
  g_fpl.row_entry[row] = -1;
  PutText(row, 0, 0, "%-11s", "");
}

// Compares position and the whole ident field, not the pointers; a null on either side gives
// false.
bool SameWaypoint(const Waypoint* a, const Waypoint* b) {
  return a != nullptr && b != nullptr && a->lat == b->lat && a->lon == b->lon &&
         std::strncmp(a->ident, b->ident, sizeof a->ident) == 0;
}

// Column 0 of FPL 0: "{" FROM, "}" TO (flight plan), ">" Direct-To a plan waypoint, "|" on a
// procedure header just before the TO; each on its first matching row only.
void DrawMarkers() {
  // Markers appear only on FPL 0 while a plan or plan Direct-To leg is active.
  if (ShownNumber() != 0 || !FlightPlanNavigation() || !LegActive()) return;
  const ActiveLeg* leg = ActiveLegRecord();
  const FlightPlan* p = PlanAt(0);
  bool plan = NavigationType() == kNavPlan;
  bool alert = WaypointAlert(FixOf(StepAircraft()));
  bool from_done = false, to_done = false, header_done = false;
  for (int row = 0; row < kRows - 1; ++row) {
    int i = g_fpl.row_entry[row];
    // A 'D' in column 0 is a DEL or DELETE FPL? prompt, which keeps its first letter.
    if (i < 0 || i >= p->count || GetChar(row, 0) == 'D') continue;
    const FlightPlanEntry& e = p->entries[i];
    // TO is tested first, so a row matching both the TO and the FROM gets the TO marker; in a
    // Direct-To only '>' is drawn.
    if (!to_done && SameWaypoint(e.waypoint, leg->to_waypoint)) {
      PutChar(row, 0, plan ? '}' : '>');
      if (alert) SetAttr(row, 0, 1, kAttrBlink);
      to_done = true;
    } else if (plan && !from_done && SameWaypoint(e.waypoint, leg->from_waypoint)) {
      PutChar(row, 0, '{');
      from_done = true;
    } else if (plan && !header_done && IsProcedureHeader(e.type) && i + 1 < p->count &&
               SameWaypoint(p->entries[i + 1].waypoint, leg->to_waypoint)) {
      PutChar(row, 0, '|');
      header_done = true;
    }
  }
}

// FPL 0 with the cursor off: the rows follow the active leg.
void DrawFpl0() {
  const FlightPlan* p = PlanAt(0);
  int first = 1;
  bool nav = FlightPlanNavigation();
  if (nav && p->count >= kScrollingCount) {
    int a = ActiveIndex();
    // An active entry without a waypoint (an empty line or a procedure header) moves the window to
    // the next entry.
    if (a >= 0 && a < p->count && p->entries[a].waypoint == nullptr) ++a;
    first = a;
    // Clamped so the last five entries fill the rows and start is never below 0; e.g. 10 entries
    // with active index 7: first 5, start 4, rows 0-4 show entries 4-8 and row 5 entry 9.
    if (first > p->count - 5) first = p->count - 5;
    if (first < 1) first = 1;
  }
  // Row 0 joins the list only while navigating and with no DELETE FPL? prompt, which Draw writes
  // into row 0 afterwards.
  int first_row = !nav || g_fpl.delete_plan_pending ? 1 : 0;
  // The entry before the first one (its FROM), two before it behind a procedure header; never
  // before entry 0.
  int start = first - 1;
  if (start > 0 && IsProcedureHeader(p->entries[start].type) && p->entries[start].waypoint == nullptr)
    --start;
  if (first_row == 1 && !g_fpl.delete_plan_pending) BlankRow(0);
  int i = start;
  for (int row = first_row; row < kLastListRow; ++row, ++i) {
    if (i < p->count) {
      DrawLine(row, p, i);
    } else {
      BlankRow(row);
    }
  }
  // Entries left over after row 4 are skipped and row 5 shows the last one, so a gap can appear
  // when not navigating.
  if (i < p->count) {
    DrawLine(kLastListRow, p, p->count - 1);
  } else {
    BlankRow(kLastListRow);
  }
  DrawMarkers();
}

void DrawStoredPlan() {
  const FlightPlan* p = Shown();
  g_fpl.row_entry[0] = -1;
  // Example: 7 entries put entries 0-3 on rows 1-4 and entry 6 on row 5.
  PutText(0, 0, 0, "%-11s", PlanUsable(p) ? "USE? INVRT?" : "LOAD FPL 0?");
  for (int row = kListFirstRow; row <= kShownBeforeLast; ++row) {
    int i = row - kListFirstRow;
    if (i < p->count) {
      DrawLine(row, p, i);
    } else {
      BlankRow(row);
    }
  }
  if (p->count > kShownBeforeLast) {
    DrawLine(kLastListRow, p, p->count - 1);
  } else {
    BlankRow(kLastListRow);
  }
}

// The cursor on a line: rows 1..5 show consecutive entries, the cursor entry on its row.
void DrawCursorList() {
  const FlightPlan* p = Shown();
  if (g_fpl.list_from_top) {
    // Row 0 is drawn as a plan line below.
  } else if (ShownNumber() != 0) {
    g_fpl.row_entry[0] = -1;
    PutText(0, 0, 0, "%-11s", PlanUsable(p) ? "USE? INVRT?" : "LOAD FPL 0?");
  } else {
    BlankRow(0);
  }
  const int first_row = g_fpl.list_from_top ? 0 : kListFirstRow;
  for (int row = first_row; row <= kLastListRow; ++row) {
    // Rows show consecutive entries around the cursor; cursor index 7 on row 3 puts entry 5 on row
    // 1 and entry 9 on row 5.
    int i = g_fpl.cursor_index + row - g_fpl.cursor_row;
    if (i >= 0 && i < p->count) {
      DrawLine(row, p, i);
    } else {
      BlankRow(row);
    }
  }
}

void HighlightCursor() {
  // Columns 1-4 of the label row hold "CRSR".
  SetAttr(kLabelRow, 1, 4, kAttrInverse);
  if (g_fpl.delete_plan_pending) {
    SetAttr(0, 0, kLineCells, kAttrBlinkInverse);
    return;
  }
  switch (g_fpl.command) {
    case kCommandUse:
      // Only "USE?" (columns 0-3) blinks; INVRT and LOAD blink the whole top row.
      SetAttr(0, 0, 4, kAttrBlinkInverse);
      return;
    case kCommandInvert:
    case kCommandLoad:
      SetAttr(0, 0, kLineCells, kAttrBlinkInverse);
      return;
    default:
      break;
  }
  int row = g_fpl.cursor_row;
  if (g_fpl.del_pending) {
    SetAttr(row, 0, kLineCells, kAttrBlinkInverse);
    return;
  }
  // ':' or '.' in column 3 marks a waypoint or empty line, whose ident cells are highlighted; a
  // procedure header line highlights columns 1-10.
  uint8_t sep = GetChar(row, 3);
  if (sep == ':' || sep == '.') {
    SetAttr(row, kIdentCol, kIdentCells, kAttrInverse);
  } else {
    SetAttr(row, 1, kLineCells - 1, kAttrInverse);
  }
}

void DelPrompt() {
  // Clear sets del_pending only on a line with a waypoint or a procedure header, so the ident
  // dereference has a record. A header's label is cut at its first '-'.
  const FlightPlanEntry& e = Shown()->entries[g_fpl.cursor_index];
  if (IsProcedureHeader(e.type)) {
    char name[kPlanLabelSize];
    std::memcpy(name, e.label, sizeof name);
    name[kPlanLabelSize - 1] = 0;
    if (char* dash = std::strchr(name, '-')) *dash = 0;
    PutText(g_fpl.cursor_row, 0, 0, "DEL %-6.6s?", name);
  } else {
    PutText(g_fpl.cursor_row, 0, 0, "DEL %-5.5s?", e.waypoint->ident);
  }
}

void Draw() {
  if (g_fpl.entry.active) {
    // Only the typed line changes; the rows below it show no companion figures.
    DrawTypedLine();
    // Rows from the typed line down report no entry while the ident is typed; nothing is published
    // while the record is shown for confirmation.
    for (int row = g_fpl.cursor_row; row < kRows; ++row) g_fpl.row_entry[row] = -1;
    if (!g_fpl.confirming) Publish();
    return;
  }
  // Each draw path fills row_entry again for the rows it draws.
  for (int& r : g_fpl.row_entry) r = -1;
  SetAttr(0, 0, kLineCells, 0);
  for (int row = 1; row < kRows; ++row) SetAttr(row, 0, kLineCells, 0);
  if (g_fpl.cursor_on && !g_fpl.delete_plan_pending) {
    DrawCursorList();
    if (g_fpl.del_pending) DelPrompt();
  } else if (ShownNumber() == 0) {
    DrawFpl0();
  } else {
    DrawStoredPlan();
  }
  if (g_fpl.delete_plan_pending) {
    g_fpl.row_entry[0] = -1;
    // Written after the list so the prompt replaces whatever row 0 held.
    PutText(0, 0, 0, "%-11s", "DELETE FPL?");
  }
  if (g_fpl.cursor_on) {
    PutText(kLabelRow, 0, 0, " CRSR");
    HighlightCursor();
  } else {
    PutText(kLabelRow, 0, 0, "FPL%2d", ShownNumber());
  }
  Publish();
}

void CursorOff() {
  // Cancelling first removes a line inserted for typing before the plan is compacted.
  if (g_fpl.entry.active) CancelEntry();
  bool was_on = g_fpl.cursor_on;
  g_fpl.cursor_on = false;
  g_fpl.command = kCommandNone;
  g_fpl.list_from_top = false;
  g_fpl.delete_plan_pending = false;
  g_fpl.del_pending = false;
  SetEntPromptA(false);
  // CompactPlan runs only when the cursor had been on and the shown plan has entries; a plan of -1
  // is compacted as FPL 0 before it becomes 0.
  if (was_on && Shown()->count > 0) CompactPlan(ShownNumber());
  if (g_fpl.plan < 0) g_fpl.plan = 0;
  UpdateMask();
}

void CursorOn() {
  g_fpl.cursor_on = true;
  g_fpl.cursor_index = 0;
  g_fpl.cursor_row = kListFirstRow;
  if (ShownNumber() == 0) {
    // Start on the first entry the page showed.
    int first = g_fpl.row_entry[0] >= 0 ? g_fpl.row_entry[0] : g_fpl.row_entry[kListFirstRow];
    if (first > 0) g_fpl.cursor_index = first;
  } else if (PlanUsable(Shown())) {
    // A usable stored plan starts on USE with the ENT prompt; an unusable one starts on entry 0.
    g_fpl.command = kCommandUse;
    SetEntPromptA(true);
  }
  UpdateMask();
}

bool IsTrailingEmpty(const FlightPlan* p, int i) {
  return i == p->count - 1 && p->entries[i].waypoint == nullptr && !IsProcedureHeader(p->entries[i].type);
}

void MoveBack() {
  if (g_fpl.entry.active) {
    // While typing the outer knob moves the typing column, and does nothing while confirming or
    // waiting on the user-waypoint page.
    if (!g_fpl.confirming && !g_fpl.awaiting_user) MoveIdentColumn(&g_fpl.entry, -1);
    return;
  }
  if (g_fpl.del_pending) return;
  FlightPlan* p = Shown();
  if (g_fpl.command == kCommandInvert) {
    g_fpl.command = kCommandUse;
    return;
  }
  if (g_fpl.command != kCommandNone) return;
  // From entry 0 a stored plan returns to the top-row command; FPL 0 stays put.
  if (g_fpl.cursor_index == 0) {
    if (ShownNumber() == 0) return;
    g_fpl.command = PlanUsable(p) ? kCommandUse : kCommandLoad;
    g_fpl.list_from_top = false;
    g_fpl.cursor_row = kListFirstRow;
    SetEntPromptA(true);
    return;
  }
  // Leaving an empty last line drops it (MoveForward appended it), keeping at least one entry.
  if (IsTrailingEmpty(p, g_fpl.cursor_index) && p->count > 1) --p->count;
  --g_fpl.cursor_index;
  // The row stops at the top list row; after that the list scrolls under the cursor.
  if (g_fpl.cursor_row > (g_fpl.list_from_top ? 0 : kListFirstRow)) --g_fpl.cursor_row;
}

void MoveForward() {
  if (g_fpl.entry.active) {
    if (!g_fpl.confirming && !g_fpl.awaiting_user) MoveIdentColumn(&g_fpl.entry, 1);
    return;
  }
  if (g_fpl.del_pending) return;
  FlightPlan* p = Shown();
  switch (g_fpl.command) {
    case kCommandUse:
      g_fpl.command = kCommandInvert;
      return;
    case kCommandInvert:
    case kCommandLoad:
      // From INVRT a plan of six entries or more is listed from row 0, entry 0 on it.
      g_fpl.list_from_top = g_fpl.command == kCommandInvert && p->count >= kScrollingCount;
      g_fpl.command = kCommandNone;
      g_fpl.cursor_index = 0;
      g_fpl.cursor_row = g_fpl.list_from_top ? 0 : kListFirstRow;
      SetEntPromptA(false);
      return;
    default:
      break;
  }
  int i = g_fpl.cursor_index;
  // The cursor does not leave an empty line nor the last line the pilot may fill.
  if (p->entries[i].waypoint == nullptr && !IsProcedureHeader(p->entries[i].type)) return;
  if (i >= kPlanPilotEntries - 1) return;
  if (i == p->count - 1) {
    // At the last entry an empty line is appended for the cursor to move onto.
    if (!InsertEntry(ShownNumber(), p->count, kEntryEmpty, nullptr)) return;
  }
  ++g_fpl.cursor_index;
  // The row stops at row 5; beyond it the list scrolls.
  if (g_fpl.cursor_row < kLastListRow) ++g_fpl.cursor_row;
}

// The cursor index after deleting the entry it was on.
void AfterDelete() {
  const FlightPlan* p = Shown();
  // Clamps the index into the shortened plan, then lifts the row so no blank rows sit above entry
  // 0; e.g. index 1 on row 4 moves to row 2.
  if (g_fpl.cursor_index >= p->count) g_fpl.cursor_index = p->count - 1;
  if (g_fpl.cursor_index < 0) g_fpl.cursor_index = 0;
  if (g_fpl.cursor_row - kListFirstRow > g_fpl.cursor_index)
    g_fpl.cursor_row = g_fpl.cursor_index + kListFirstRow;
}

void DeleteCursorLine() {
  int plan = ShownNumber();
  FlightPlan* p = Shown();
  int i = g_fpl.cursor_index;
  if (i < 0 || i >= p->count) return;
  int32_t type = p->entries[i].type;
  // On FPL 0 deleting a SID or STAR header removes its whole block, noted as a replacement rather
  // than one deletion.
  if (plan == 0 && type == kEntrySidHeader) {
    DeleteSidBlock();
    NoteFpl0Replaced();
  } else if (plan == 0 && type == kEntryStarHeader) {
    DeleteStarBlock();
    NoteFpl0Replaced();
  } else {
    DeleteEntry(plan, i);
    if (plan == 0) NoteFpl0Delete(i);
  }
  // Leg figures are recomputed and the cursor clamped before the plan is saved.
  CompactPlan(plan);
  RecomputeLegFigures(p);
  AfterDelete();
  SavePlanOrSay(plan);
}

void UsePlan(bool reversed) {
  int src = ShownNumber();
  if (reversed) {
    ReverseIntoFpl0(src);
  } else {
    // CopyPlan takes the destination first: FPL 0 from the shown plan here, the reverse for LOAD.
    CopyPlan(0, src);
    RecomputeLegFigures(PlanAt(0));
  }
  NoteFpl0Replaced();
  ChooseLegOnNextEvaluation();
  // With -1, CursorOff compacts FPL 0 and then sets the page to FPL 0.
  g_fpl.plan = -1;
  CursorOff();
  SavePlanOrSay(0);
  // Outside OBS mode both leg kinds are dropped and the route is chosen again from the present
  // fix; in OBS the current leg stays.
  if (NavigationMode() != kModeObs) {
    DeactivateLeg(kNavDirect);
    DeactivateLeg(kNavPlan);
    ReevaluateRouteFor(FixOf(StepAircraft()));
  }
}

void Confirm() {
  if (!g_fpl.cursor_on) return;
  // ENT order: plan delete, line delete, typed entry, top-row command, and last the waypoint shown
  // in the right window.
  if (g_fpl.delete_plan_pending) {
    // A Direct-To to a FPL 0 waypoint is turned into a plain Direct-To before FPL 0 is emptied.
    if (ShownNumber() == 0 && NavigationType() == kNavDirectPlan) ConvertDirectTo(kNavDirect);
    MakeEmptyPlan(Shown());
    if (ShownNumber() == 0) NoteFpl0Replaced();
    SavePlanOrSay(ShownNumber());
    CursorOff();
    return;
  }
  if (g_fpl.del_pending) {
    g_fpl.del_pending = false;
    SetEntPromptA(false);
    DeleteCursorLine();
    return;
  }
  if (g_fpl.entry.active) {
    if (g_fpl.confirming) {
      WriteCandidate();
    } else if (!g_fpl.awaiting_user) {
      TakeTyped();
    }
    return;
  }
  switch (g_fpl.command) {
    case kCommandLoad:
      CopyPlan(ShownNumber(), 0);
      RecomputeLegFigures(Shown());
      SavePlanOrSay(ShownNumber());
      CursorOff();
      return;
    case kCommandUse:
      UsePlan(false);
      return;
    case kCommandInvert:
      UsePlan(true);
      return;
    default:
      InsertRightWaypoint();
      return;
  }
}

void Clear() {
  // CLR with the cursor off turns it on with DELETE FPL? pending; the outer knob stays out of the
  // mask meanwhile.
  if (!g_fpl.cursor_on) {
    g_fpl.cursor_on = true;
    g_fpl.delete_plan_pending = true;
    SetEntPromptA(true);
    UpdateMask();
    return;
  }
  // A second CLR cancels the plan delete and turns the cursor off.
  if (g_fpl.delete_plan_pending) {
    CursorOff();
    return;
  }
  if (g_fpl.entry.active) {
    CancelEntry();
    return;
  }
  if (g_fpl.del_pending) {
    g_fpl.del_pending = false;
    SetEntPromptA(false);
    return;
  }
  // CLR on a top-row command or an empty line does nothing.
  if (g_fpl.command != kCommandNone) return;
  const FlightPlan* p = Shown();
  int i = g_fpl.cursor_index;
  if (i < 0 || i >= p->count) return;
  const FlightPlanEntry& e = p->entries[i];
  if (e.waypoint == nullptr && !IsProcedureHeader(e.type)) return;
  g_fpl.del_pending = true;
  SetEntPromptA(true);
}

void Reset() {
  // Value-initialising zeroes row_entry, which would mean entry 0, so each row is set to -1.
  g_fpl = FplState{};
  for (int& r : g_fpl.row_entry) r = -1;
  UpdateMask();
}

}  // namespace fpl_page

using namespace fpl_page;

int FplPageHandler(int code) {
  switch (code) {
    case kEventInitialise:
      Reset();
      // The page registers itself as a database listener and loads all stored plans; power-off
      // clears them.
      AddDatabaseListener(kListenFplPage, FplPageHandler);
      LoadAllPlans();
      return kPageDone;
    case kEventPowerOff:
      Reset();
      SetEntPromptA(false);
      ClearAllPlans();
      return kPageDone;
    case kEventTick:
      // An empty shown plan is not redrawn.
      if (Shown()->count > 0) Draw();
      return kPageDone;
    case kKeyLeftCursor:
      if (g_fpl.cursor_on) {
        CursorOff();
      } else {
        CursorOn();
      }
      break;
    case kKeyLeftInnerForward:
    case kKeyLeftInnerBack:
      if (g_fpl.cursor_on) {
        // Any pending prompt, command, confirmation or user-waypoint wait swallows the inner knob.
        if (g_fpl.del_pending || g_fpl.delete_plan_pending || g_fpl.command != kCommandNone ||
            g_fpl.confirming || g_fpl.awaiting_user)
          return kPageConsumed;
        TypeChar(code == kKeyLeftInnerForward ? 1 : -1);
        break;
      }
      // With the cursor off the inner knob cycles the plans, wrapping: back from FPL 0 gives
      // kLastStoredPlan.
      g_fpl.plan = code == kKeyLeftInnerForward ? (ShownNumber() == kLastStoredPlan ? 0 : ShownNumber() + 1)
                                                : (ShownNumber() == 0 ? kLastStoredPlan : ShownNumber() - 1);
      break;
    case kKeyLeftOuterForward:
      // Outer knobs pass on unused while the cursor is off.
      if (!g_fpl.cursor_on) return kPageDone;
      MoveForward();
      break;
    case kKeyLeftOuterBack:
      if (!g_fpl.cursor_on) return kPageDone;
      MoveBack();
      break;
    case kKeyEnt:
      // With the cursor off, or while the user-waypoint page creates the waypoint for the typed
      // line, ENT belongs to the right window (APT 7, the SUP page).
      if (!g_fpl.cursor_on || (g_fpl.entry.active && g_fpl.awaiting_user)) return kPageDone;
      Confirm();
      break;
    case kEventChooserClosed: {
      g_fpl.choosing = false;
      int32_t k = ChooserResult();
      if (!g_fpl.entry.active) return kPageDone;
      // A result outside the matches, such as a closed chooser with no choice, cancels the entry
      // and removes an inserted line.
      if (k < 0 || k >= g_fpl.match_count) {
        CancelEntry();
      } else {
        // Returns without drawing, leaving the confirmation page in place.
        StartConfirmation(g_fpl.matches[k]);
        return kPageDone;
      }
      break;
    }
    case kEventUserWaypointCreated: {
      // Only the line that asked for the waypoint takes it; otherwise no plan changes.
      const WaypointRef shown = CurrentRightWaypoint();
      const Waypoint* created = shown.kind == kSupplemental ? shown.record : nullptr;
      if (!g_fpl.entry.active || !g_fpl.awaiting_user || created == nullptr || created->ident[0] == 0)
        return kPageDone;
      g_fpl.candidate = FlightPlanEntry{};
      g_fpl.candidate.type = kEntrySupplemental;
      g_fpl.candidate.waypoint = created;
      // The created waypoint goes into the line at once, with no confirmation step.
      WriteCandidate();
      break;
    }
    case kKeyClear:
      Clear();
      break;
    default:
      return kPageDone;
  }
  // The chooser just opened covers the left window: the page's lines stay under it.
  if (Shown()->count > 0 && !g_fpl.choosing) Draw();
  return kPageConsumed;
}

int32_t FplShownPlan() { return ShownNumber(); }

int32_t FplRowEntry(int row) {
  // Rows outside 0..6 report -1.
  if (row < 0 || row >= kRows) return -1;
  return g_fpl.row_entry[row];
}

bool FplCursorOn() { return g_fpl.cursor_on; }

int32_t FplCursorEntry() {
  // -1 unless the cursor is on an entry line with no typing and no top-row command; Direct-To uses
  // this for its proposal.
  if (!g_fpl.cursor_on || g_fpl.entry.active || g_fpl.command != kCommandNone) return -1;
  return g_fpl.cursor_index >= 0 && g_fpl.cursor_index < Shown()->count ? g_fpl.cursor_index : -1;
}

// The typed text only while the user-waypoint page is creating it; otherwise nullptr.
const char* FplPendingUserIdent() { return g_fpl.entry.active && g_fpl.awaiting_user ? g_fpl.entry.text : nullptr; }

void EndFpl0Edit() {
  // Acts only on FPL 0 with the cursor on; cleared rows keep stale entries from being used before
  // the next draw.
  if (ShownNumber() != 0 || !g_fpl.cursor_on) return;
  CursorOff();
  for (int& r : g_fpl.row_entry) r = -1;
}
