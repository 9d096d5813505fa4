// OTH 3: every user waypoint five lines at a time, its kind and the plan that uses it; CLR asks
// "DEL xxxxx ?" with the waypoint's page on the right, ENT deletes it.
#include "pages/auxiliary/oth_page.h"

#include "core/key_event.h"
#include "core/page_services.h"
#include "display/screen_buffer.h"
#include "guidance/active_route.h"
#include "guidance/flight_plan.h"
#include "navdb/user_waypoints.h"
#include "pages/waypoints/user_waypoint_removal.h"

namespace {

constexpr uint32_t kCursorOffMask = kKeyLeftCursor;
// With the cursor on, CLR, the left outer knob and ENT also reach the handler.
constexpr uint32_t kCursorOnMask = kKeyLeftCursor | kKeyClear | kLeftOuterKnob | kKeyEnt;
constexpr int kLines = 5;
constexpr int kNoPlan = -1;

// The kinds' blocks in list order, and each kind's letter (by kind 0 NDB .. 4 SUP).
constexpr WaypointKind kKindOrder[] = {kAirport, kVor, kNdb, kIntersection, kSupplemental};
// Indexed by the kind's value (0 NDB .. 4 SUP), which is not the list order of kKindOrder.
constexpr char kKindLetters[] = "NVAIS";

struct UserWaypointEntry {
  int32_t slot;
  WaypointKind kind;
  int32_t plan;  // lowest flight plan holding it, or kNoPlan
};

// The entry under the cursor is top + line - 1; chosen holds that index while a delete waits for
// ENT.
struct UserWaypointList {
  UserWaypointEntry entries[kUserStoreCapacity];
  int32_t count;
  bool cursor;
  int32_t line;  // 1..5
  int32_t top;
  bool confirming;
  int32_t chosen;
};
UserWaypointList g_oth = {};

const Waypoint* RecordOf(const UserWaypointEntry& e) {
  // Rebuild stores slot as -1 - local, so this gives back the negative local index: local -3 is
  // stored as 2 and looked up as UserSlot(-3).
  return UserSlot(-1 - e.slot);
}

void Rebuild() {
  g_oth.count = 0;
  for (WaypointKind kind : kKindOrder) {
    int32_t n = UserTypeCount(kind);
    for (int32_t j = 0; j < n && g_oth.count < kUserStoreCapacity; ++j) {
      int32_t local = UserOfType(kind, j);
      // Only negative indices from UserOfType are listed. Non-negative ones are skipped, and the
      // list stops at kUserStoreCapacity.
      if (local >= 0) continue;
      UserWaypointEntry& e = g_oth.entries[g_oth.count++];
      e.slot = -1 - local;
      e.kind = kind;
      // The plan number is taken once here. It is only brought up to date when the page comes into
      // view or after a delete.
      e.plan = PlanHoldingWaypoint(RecordOf(e));
    }
  }
}

bool IsActive(const Waypoint* w) {
  return w != nullptr && LegActive() && Route().leg.to_waypoint == w;
}

void Draw() {
  for (int row = 0; row < 6; ++row) SetAttr(row, 0, 11, 0);
  SetAttr(6, 0, 5, 0);
  PutText(0, 0, 0, " USER WPTS ");
  for (int line = 1; line <= kLines; ++line) {
    int i = g_oth.top + line - 1;
    if (i >= g_oth.count) {
      PutText(line, 0, 0, "%-11s", "");
      continue;
    }
    const UserWaypointEntry& e = g_oth.entries[i];
    const Waypoint* w = RecordOf(e);
    char mark[3] = "  ";
    if (IsActive(w)) {
      // An active waypoint shows '>' in place of its plan number.
      mark[0] = '>';
    } else if (e.plan != kNoPlan) {
      // Plan 12 shows "12" and plan 3 shows " 3".
      mark[0] = static_cast<char>(e.plan >= 10 ? '0' + e.plan / 10 : ' ');
      mark[1] = static_cast<char>('0' + e.plan % 10);
    }
    PutText(line, 0, 0, "%-5.5s %c  %2s", w != nullptr ? w->ident : "", kKindLetters[e.kind], mark);
  }
  if (g_oth.cursor) {
    PutText(6, 0, 0, " CRSR");
    SetAttr(6, 1, 4, kAttrInverse);
    // While confirming, no line is highlighted, because the prompt takes over row 0 instead.
    if (!g_oth.confirming) SetAttr(g_oth.line, 0, 11, kAttrInverse);
  } else {
    PutText(6, 0, 0, "OTH 3");
  }
  if (g_oth.confirming) {
    const Waypoint* w = RecordOf(g_oth.entries[g_oth.chosen]);
    PutText(0, 0, kAttrBlinkInverse, "DEL %-5.5s ?", w != nullptr ? w->ident : "");
  }
}

void CursorOff() {
  // A pending delete is undone first: controls released, covered screen restored, ENT prompt off.
  if (g_oth.confirming) {
    g_oth.confirming = false;
    ReleaseControls();
    RestoreScreen();
    SetEntPromptA(false);
  }
  g_oth.cursor = false;
  g_oth_page_mask = kCursorOffMask;
}

void AskToDelete() {
  int i = g_oth.top + g_oth.line - 1;
  // A cursor line past the end of the list asks nothing.
  if (i >= g_oth.count) return;
  const UserWaypointEntry& e = g_oth.entries[i];
  // A waypoint used in a plan only gets a warning and is still offered for deletion; an active one
  // is refused.
  if (e.plan != kNoPlan) ShowStatusText("USED IN FPL");
  if (IsActive(RecordOf(e))) {
    ShowStatusText("ACTIVE  WPT");
    return;
  }
  g_oth.confirming = true;
  g_oth.chosen = i;
  CaptureControls(kLeftOth);
  // A user waypoint is a point record whatever kind it stands for: drawn with the point layout,
  // never read as an NDB, VOR or airport record.
  ShowWaypointPage(WaypointRef{RecordOf(e), kSupplemental}, true);
  SetEntPromptA(true);
}

void Delete() {
  UserEditResult result = RemoveUserWaypoint(g_oth.entries[g_oth.chosen].slot);
  // The list is rebuilt before the cursor is adjusted, so the checks below see the new count.
  Rebuild();
  g_oth.confirming = false;
  RestoreScreen();
  ReleaseControls();
  SetEntPromptA(false);
  if (result == kUserEditNotWritten) ShowStatusText("NOT WRITTEN");
  if (g_oth.top + kLines >= g_oth.count && g_oth.top > 0) --g_oth.top;
  if (g_oth.count < g_oth.top + g_oth.line && g_oth.line > 1) --g_oth.line;
  // Once the last entry is gone, the cursor turns off.
  if (g_oth.count == 0) CursorOff();
}

}  // namespace

uint32_t g_oth_page_mask = kCursorOffMask;

constinit const PageGroup kOthPageGroup = {kLeftOth, OthPageHandler, &g_oth_page_mask};

int OthPageHandler(int code) {
  switch (code) {
    case kEventBroughtIntoView:
      // Leaving the page during a delete prompt still releases the captured controls before the
      // state is reset.
      if (g_oth.confirming) ReleaseControls();
      g_oth.cursor = false;
      g_oth.confirming = false;
      g_oth_page_mask = kCursorOffMask;
      Rebuild();
      return kPageDone;
    case kEventTick:
      Draw();
      return kPageDone;
    case kKeyLeftCursor:
      if (g_oth.cursor) {
        CursorOff();
      } else if (g_oth.count > 0) {
        g_oth.cursor = true;
        g_oth.line = 1;
        g_oth.top = 0;
        g_oth_page_mask = kCursorOnMask;
      } else {
        return kPageDone;
      }
      break;
    case kKeyLeftOuterBack:
      if (!g_oth.cursor || g_oth.confirming) return kPageDone;
      // On the top line the knob scrolls the list instead, stopping at the first entry.
      if (g_oth.line == 1) {
        if (g_oth.top > 0) --g_oth.top;
      } else {
        --g_oth.line;
      }
      break;
    case kKeyLeftOuterForward:
      if (!g_oth.cursor || g_oth.confirming) return kPageDone;
      if (g_oth.line == kLines) {
        // On the bottom line the list scrolls only while entries remain below it; on other lines
        // the cursor moves only onto an existing entry.
        if (g_oth.top + kLines < g_oth.count) ++g_oth.top;
      } else if (g_oth.top + g_oth.line < g_oth.count) {
        ++g_oth.line;
      }
      break;
    case kKeyClear:
      if (!g_oth.cursor) return kPageDone;
      // CLR during the prompt cancels it; otherwise CLR starts the prompt for the entry under the
      // cursor.
      if (g_oth.confirming) {
        g_oth.confirming = false;
        ReleaseControls();
        RestoreScreen();
        SetEntPromptA(false);
      } else {
        AskToDelete();
      }
      break;
    case kKeyEnt:
      // ENT does something only while a delete prompt is showing.
      if (!g_oth.cursor || !g_oth.confirming) return kPageDone;
      Delete();
      break;
    default:
      return kPageDone;
  }
  Draw();
  return kPageDone;
}
