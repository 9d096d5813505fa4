// The FPL page's state and the pieces its two files share: fpl_pages.cpp (the plan lines, the
// cursor, the prompts and the top-row commands) and fpl_entry.cpp (typing a waypoint into a
// line). Worker thread; included by those two files only.
#pragma once

#include <cstdint>

#include "core/page_contract.h"
#include "core/page_services.h"
#include "guidance/flight_plan.h"
#include "pages/plans/ident_entry.h"

// Saves a plan to fpls.dat; "NOT WRITTEN" on the status line when the file could not be written
// (the plan in memory is then what the file holds). Worker thread.
void SavePlanOrSay(int plan);

namespace fpl_page {

constexpr uint32_t kBaseMask = kKeyEnt | kKeyClear | kKeyLeftCursor | kLeftInnerKnob;
constexpr int kRows = 7;
constexpr int kListFirstRow = 1;
constexpr int kLastListRow = 5;
constexpr int kLabelRow = 6;
constexpr int kIdentCol = 4;
constexpr int kIdentCells = 5;
constexpr int kLineCells = 11;
constexpr int kLastStoredPlan = kPlanCount - 1;
constexpr int kShownBeforeLast = 4;   // entries listed above the last one on a stored plan
constexpr int kScrollingCount = 6;    // FPL 0 scrolls with the active leg from this many entries

enum TopCommand : int32_t { kCommandNone = 0, kCommandUse, kCommandInvert, kCommandLoad };

struct FplState {
  int32_t plan;          // 0..25, -1 just after USE / INVRT
  bool cursor_on;
  int32_t cursor_index;
  int32_t cursor_row;
  int32_t command;       // TopCommand under the cursor
  bool list_from_top;    // FPL 1..25 left INVRT for the list: row 0 holds a plan line too
  bool delete_plan_pending;
  bool del_pending;
  int32_t row_entry[kRows];  // the plan entry drawn on each row, -1 for none
  IdentEntry entry;      // entry.active: an ident is being typed into the cursor line
  bool inserted;         // the line being typed was inserted for it (CLR removes it again)
  bool confirming;       // the record is shown in the right window for confirmation
  bool awaiting_user;    // the user-waypoint page creates a waypoint for the typed ident
  FlightPlanEntry candidate;
  IdentMatch matches[kChooserMaxEntries];
  int32_t match_count;
  bool choosing;         // the duplicate chooser is open over the left window
};
extern FplState g_fpl;

FlightPlan* Shown();
int ShownNumber();
// The whole page (only the typed line while an ident is typed), published.
void Draw();
// The cursor one line on, as with the outer knob forward.
void MoveForward();
// The cursor index after the entry it was on went.
void AfterDelete();

// Ident entry (fpl_entry.cpp).
void DrawTypedLine();
void EndEntry();
// CLR while typing: an inserted line goes again; a line typed into in place stays as it was.
void CancelEntry();
// Inner knob on the cursor line: starts the entry (inserting a line, or " FPL  FULL ") and steps
// the character.
void TypeChar(int step);
// ENT while typing: confirmation of one record, the chooser for several, the user-waypoint page
// for none.
void TakeTyped();
void StartConfirmation(const IdentMatch& m);
// The candidate into the typed line, the plan saved, the cursor one line on.
void WriteCandidate();
// ENT on a line with nothing pending: the waypoint the right window shows goes in at the
// cursor (" FPL  FULL " at 30 entries).
void InsertRightWaypoint();

}  // namespace fpl_page
