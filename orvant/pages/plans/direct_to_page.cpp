// The Direct-To page: the proposal, scanning the flight-plan waypoints with PULL SCAN, typing an
// ident (ident_entry.h), confirmation, activation of a leg from the present position, and the
// cancel of a Direct-To.
#include "pages/plans/direct_to_page.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/page_services.h"
#include "display/screen_buffer.h"
#include "guidance/active_route.h"
#include "guidance/aircraft_fix.h"
#include "guidance/flight_plan.h"
#include "guidance/nav_math.h"
#include "guidance/nav_mode.h"
#include "pages/plans/fpl_pages.h"
#include "pages/plans/ident_entry.h"

uint32_t g_direct_to_mask = kKeyEnt | kKeyClear | kLeftInnerKnob | kLeftOuterKnob;

constinit const PageGroup kDirectToPageGroup = {kLeftDirectTo, DirectToPageHandler, &g_direct_to_mask,
                                                kNoticePowerOff};

namespace {

constexpr double kObsFarNm = 200.0;
constexpr int kIdentFirstColumn = 2;  // screen column of the field's first character
constexpr int kMaxMatches = 99;
constexpr int kLeftWindowLastColumn = 10;
constexpr int kLeftLabelLastColumn = 4;  // the left page's label on the mode line

struct DirectToState {
  LeftGroup return_page;
  FlightPlanEntry candidate;
  bool plan_waypoint;
  bool cancel_requested;
  bool keep_obs;
  bool confirmed;
  bool awaiting_user;  // the user-waypoint page creates a waypoint for the typed ident
  bool showing;        // the candidate's page is in the right window; controls captured
  IdentEntry entry;
  IdentMatch matches[kMaxMatches];
  int match_count;
  ScreenBuffer saved;  // the screen when the page opened
  ScreenBuffer before_showing;  // the screen before the candidate's page was shown
};
DirectToState g_dt;

bool HasCandidate() { return g_dt.candidate.waypoint != nullptr; }

// The proposal, by the first rule that gives a waypoint: the waypoint on view in the right
// window; with PULL SCAN the scan list item; the FPL 0 entry under the FPL page's cursor; the
// active waypoint.
void ChooseProposal() {
  std::memset(&g_dt.candidate, 0, sizeof g_dt.candidate);
  g_dt.plan_waypoint = false;
  const WaypointRef right = CurrentRightWaypoint();
  if (right.record != nullptr) {
    g_dt.candidate.type = static_cast<PlanEntryType>(right.kind);
    g_dt.candidate.waypoint = right.record;
    return;
  }
  const FlightPlanEntry* scan = ScanItem();
  if (PullScanOn() && scan != nullptr) {
    g_dt.candidate = *scan;
    return;
  }
  const int under_cursor = g_dt.return_page == kLeftFpl && FplShownPlan() == 0 ? FplCursorEntry() : -1;
  const FlightPlan* fpl0 = PlanAt(0);
  if (under_cursor >= 0 && under_cursor < fpl0->count && fpl0->entries[under_cursor].waypoint != nullptr) {
    g_dt.candidate = fpl0->entries[under_cursor];
    g_dt.plan_waypoint = true;
    return;
  }
  const ActiveLeg* leg = ActiveLegRecord();
  if (leg != nullptr) {
    g_dt.candidate = leg->to_entry;
    g_dt.plan_waypoint = NavigationType() == kNavDirectPlan;
  }
}

void Draw() {
  for (int row = 0; row < 6; ++row) SetAttr(row, 0, 11, 0);
  PutText(0, 0, 0, "%s", g_dt.keep_obs ? "ACTIVATE:  " : "DIRECT TO: ");
  for (int row : {1, 3, 4, 5}) PutText(row, 0, 0, "%11s", "");
  if (g_dt.entry.active) {
    PutText(2, 0, 0, "  %-7.5s  ", g_dt.entry.text);
    SetAttr(2, kIdentFirstColumn, kIdentEntryChars, kAttrInverse);
    SetAttr(2, kIdentFirstColumn + g_dt.entry.column, 1, kAttrBlinkInverse);
  } else {
    char ident[kIdentSize] = "-----";
    if (HasCandidate()) std::memcpy(ident, g_dt.candidate.waypoint->ident, kIdentSize);
    ident[kIdentSize - 1] = '\0';
    PutText(2, 0, 0, "  %-5s    ", ident);
    SetAttr(2, kIdentFirstColumn, kIdentEntryChars, kAttrBlinkInverse);
  }
  PutText(6, 0, 0, " CRSR");
  SetAttr(6, 1, 4, kAttrInverse);
  SetEntPromptA(HasCandidate() || g_dt.cancel_requested || g_dt.entry.active);
}

// The candidate's waypoint page in the right window for confirmation; the page holds every
// control until it is activated, cleared or replaced.
void ShowCandidate() {
  g_dt.confirmed = true;
  int32_t kind = g_dt.candidate.type;
  if (kind < kNdb || kind > kSupplemental) kind = kSupplemental;
  if (!g_dt.showing) SaveScreenTo(&g_dt.before_showing);
  ShowWaypointPage(WaypointRef{g_dt.candidate.waypoint, kind}, false);
  if (!g_dt.showing) CaptureControls(kLeftDirectTo);
  g_dt.showing = true;
}

// Ends a confirmation: the right window gets back what it showed before (the left window is
// redrawn by the page).
void EndShowing() {
  if (!g_dt.showing) return;
  g_dt.showing = false;
  ReleaseControls();
  RestoreScreenFrom(&g_dt.before_showing);
}

// The left window and its label as they were when the page opened; the right window keeps what
// its page has drawn since (its page may have changed, or be in an entry that redraws only at
// its next control).
void RestoreLeftWindow() {
  ScreenBuffer now;
  SaveScreenTo(&now);
  for (int row = 0; row < kScreenRows; ++row) {
    const int last = row == kScreenRows - 1 ? kLeftLabelLastColumn : kLeftWindowLastColumn;
    for (int col = 0; col <= last; ++col) {
      now.cells[row * kScreenColumns + col] = g_dt.saved.cells[row * kScreenColumns + col];
    }
  }
  RestoreScreenFrom(&now);
}

void Leave() {
  EndShowing();
  RestoreLeftWindow();
  SetEntPromptA(false);
  SelectLeftGroup(g_dt.return_page, 0);
}

void Open() {
  g_dt.return_page = LeftGroupType();
  ChooseProposal();
  SaveScreenTo(&g_dt.saved);
  g_dt.cancel_requested = false;
  g_dt.keep_obs = false;
  g_dt.entry.active = false;
  g_dt.awaiting_user = false;
  g_dt.showing = false;
  g_dt.confirmed = !HasCandidate();
}

void Activate() {
  AircraftFix a = FixOf(StepAircraft());
  if (!HasCandidate()) {
    if (g_dt.cancel_requested && NavigationMode() != kModeObs)
      DeactivateLeg(g_dt.plan_waypoint ? kNavDirectPlan : kNavDirect);
    g_dt.cancel_requested = false;
    Leave();
    return;
  }
  // The FPL 0 place of the waypoint is looked for from the active index on, so the destination
  // of a round trip is not taken for its departure.
  int hint = NavigationType() == kNavPlan || NavigationType() == kNavDirectPlan ? ActiveIndex() : -1;
  ActivateDirectTo(g_dt.candidate, hint, a);
  const ActiveLeg* leg = ActiveLegRecord();
  if (NavigationMode() == kModeObs && leg != nullptr) {
    if (!g_dt.keep_obs) {
      SetObsCourse(Wrap360(leg->leg_course - FixAircraftVariation(a)));
      char text[16];
      std::snprintf(text, sizeof text, "\x01> CRS %03d ", RoundDegreesDisplay(ObsCourse()));
      ShowStatusText(text);
    }
    if (leg->distance_nm > kObsFarNm) AddMessage("OBS WPT \a 200NM");
  }
  LeftGroup back = g_dt.return_page;
  Leave();
  bool both_maps = back == kLeftNav && NavPageNumber(kWindowLeft) == 5 &&
                   RightGroupType() == kRightNav && NavPageNumber(kWindowRight) == 5;
  SelectRightGroup(kRightNav, both_maps ? 5 : 1);
}

// ENT while typing: one record becomes the candidate; several go to the chooser (true: it is
// open over the left window).
bool TakeTyped() {
  g_dt.match_count = IdentMatches(g_dt.entry, g_dt.matches, kMaxMatches);
  if (g_dt.match_count == 0) {
    // No record of that ident: the user-waypoint page offers to create it and answers with -2.
    SelectRightGroup(kRightSup, 0);
    g_dt.awaiting_user = StartUserWaypointCreation(g_dt.entry.text, kLeftDirectTo) == 0;
    return false;
  }
  if (g_dt.match_count == 1) {
    g_dt.entry.active = false;
    g_dt.candidate = FlightPlanEntry{};
    g_dt.candidate.type = EntryTypeOf(g_dt.matches[0].kind);
    g_dt.candidate.waypoint = g_dt.matches[0].record;
    g_dt.plan_waypoint = false;
    ShowCandidate();
    return false;
  }
  static const char* const kKindNames[] = {"NDB", "VOR", "APT", "INT", "SUP"};
  ChooserClear(g_dt.matches[0].record->ident);
  for (int i = 0; i < g_dt.match_count; ++i) {
    char line[16];
    std::snprintf(line, sizeof line, "%-5.5s %s", g_dt.matches[i].record->ident,
                  kKindNames[g_dt.matches[i].kind < 5 ? g_dt.matches[i].kind : 4]);
    if (!ChooserAddLine(line)) break;
  }
  OpenChooser(kLeftDirectTo);
  return true;
}

}  // namespace

int DirectToPageHandler(int code) {
  switch (code) {
    case kEventInitialise:
      Open();
      Draw();
      return kPageDone;
    case kEventTick:
      Draw();
      return kPageDone;
    case kEventPowerOff:
      if (g_dt.showing) ReleaseControls();
      std::memset(&g_dt, 0, sizeof g_dt);
      return kPageDone;
    case kEventDirectToPassed:
      if (g_dt.plan_waypoint) g_dt.plan_waypoint = false;
      EndDirectToAfterPassage();
      return kPageDone;
    case kEventUserWaypointCreated: {
      // Only an ident handed over from this page takes the new waypoint, and goes to it at once.
      const WaypointRef shown = CurrentRightWaypoint();
      const Waypoint* created = shown.kind == kSupplemental ? shown.record : nullptr;
      if (!g_dt.entry.active || !g_dt.awaiting_user || created == nullptr || created->ident[0] == '\0')
        return kPageDone;
      g_dt.awaiting_user = false;
      g_dt.entry.active = false;
      g_dt.candidate = FlightPlanEntry{};
      g_dt.candidate.type = kEntrySupplemental;
      g_dt.candidate.waypoint = created;
      g_dt.plan_waypoint = false;
      g_dt.cancel_requested = false;
      Activate();
      return kPageConsumed;
    }
    case kEventChooserClosed: {
      int32_t k = ChooserResult();
      if (k < 0 || k >= g_dt.match_count) return DirectToPageHandler(kKeyClear);
      g_dt.entry.active = false;
      g_dt.candidate = FlightPlanEntry{};
      g_dt.candidate.type = EntryTypeOf(g_dt.matches[k].kind);
      g_dt.candidate.waypoint = g_dt.matches[k].record;
      Draw();
      ShowCandidate();
      return kPageConsumed;
    }
    case kKeyDirectTo:
      if (NavigationMode() == kModeObs) g_dt.keep_obs = !g_dt.keep_obs;
      break;
    case kKeyLeftInnerForward:
    case kKeyLeftInnerBack: {
      int step = code == kKeyLeftInnerForward ? 1 : -1;
      if (g_dt.entry.active && (g_dt.confirmed || g_dt.awaiting_user)) break;
      if (PullScanOn() && ScanCount() == 0) break;
      EndShowing();  // another candidate: the right window gets its own page back
      if (PullScanOn()) {
        if (g_dt.entry.active) {
          g_dt.entry.active = false;
        } else {
          StepScan(step);
        }
        g_dt.candidate = *ScanItem();
        g_dt.plan_waypoint = NavigationType() == kNavDirectPlan;
        g_dt.confirmed = false;
      } else {
        // Typing starts over the proposed waypoint's ident: its first letter is stepped on.
        if (!g_dt.entry.active)
          StartIdentEntryOver(&g_dt.entry, HasCandidate() ? g_dt.candidate.waypoint->ident : nullptr);
        StepIdentChar(&g_dt.entry, step);
        g_dt.confirmed = false;
      }
      break;
    }
    case kKeyLeftOuterForward:
    case kKeyLeftOuterBack:
      if (g_dt.entry.active && !g_dt.confirmed && !g_dt.awaiting_user)
        MoveIdentColumn(&g_dt.entry, code == kKeyLeftOuterForward ? 1 : -1);
      break;
    case kKeyEnt:
      // The user-waypoint page in the right window takes ENT while it creates the waypoint.
      if (g_dt.entry.active && g_dt.awaiting_user) return kPageDone;
      if (g_dt.confirmed) {
        Activate();
        return kPageConsumed;
      }
      if (g_dt.entry.active) {
        if (TakeTyped()) return kPageConsumed;  // the chooser's list stays on top
      } else if (HasCandidate()) {
        ShowCandidate();
      }
      break;
    case kKeyClear:
      EndShowing();
      if (HasCandidate() || g_dt.entry.active) {
        std::memset(&g_dt.candidate, 0, sizeof g_dt.candidate);
        g_dt.entry.active = false;
        g_dt.awaiting_user = false;
        g_dt.cancel_requested = true;
        g_dt.confirmed = true;
      } else {
        Leave();
        return kPageConsumed;
      }
      break;
    default:
      return kPageDone;
  }
  if (LeftGroupType() == kLeftDirectTo) Draw();
  return kPageConsumed;
}
