// The ACT page: the waypoints of the active route one at a time, with their place in the route on
// row 0. With PULL SCAN on the right inner knob steps along the route; otherwise it turns the
// pages of an airport (APT 1-4; the runway diagram is not drawn here).
#include "pages/plans/act_page.h"

#include "core/page_services.h"
#include "display/screen_buffer.h"
#include "guidance/active_route.h"
#include "guidance/aircraft_fix.h"
#include "guidance/guidance_step.h"
#include "guidance/scan_list.h"
#include "navdb/database.h"
#include "pages/waypoints/apt_pages.h"
#include "pages/waypoints/navaid_pages.h"
#include "pages/waypoints/record_kind.h"

// Only the right inner knob reaches this page as a key; everything else comes as events.
uint32_t g_act_page_mask = kRightInnerKnob;

namespace {

// The group's current record: nothing shown gives kind 0 here, where ActPageChosen reports -1.
WaypointRef ActChosen() {
  int32_t kind = 0;
  const Waypoint* w = ActPageChosen(&kind);
  return {w, w != nullptr ? kind : 0};
}

}  // namespace

// The group hears power-on and power-off, and exposes the shown waypoint to other pages through
// current.
constinit const PageGroup kActPageGroup = {.type = kRightAct, .handler = ActPageHandler,
                                           .mask = &g_act_page_mask,
                                           .notices = kNoticePowerOn | kNoticePowerOff,
                                           .current = ActChosen};

namespace {

constexpr int kCol = 12;
constexpr int kLabelRow = 6;
constexpr int kLabelCol = 18;
constexpr int kAlertCol = 12;
constexpr int kDmeCol = 20;
constexpr int kLastAptPage = 4;
constexpr int kApt3 = 3, kApt4 = 4, kApt2 = 2;
constexpr int kFirstRunwaySubPage = 2;  // sub-page 1 is the runway diagram
constexpr int kComsPerSubPage = 5;
// One letter per record kind, in the same order as the labels in DrawWaypoint; row 0 ends with it.
const char kKindLetters[] = "NVAIS";

// apt_page runs 1-4; apt_sub_page 0 means APT 3 without runways or APT 4 without COMs, which then
// have no sub-pages.
struct ActState {
  FlightPlanEntry shown;  // waypoint nullptr: nothing shown
  int32_t kind;
  int32_t apt_page;
  int32_t apt_sub_page;
};
ActState g_act;

const AirportRecord* ShownAirport() {
  return g_act.kind == kAirport ? static_cast<const AirportRecord*>(g_act.shown.waypoint) : nullptr;
}

// Sub-page 1 is the diagram, then two runways per sub-page: 3 runways give (3+1)/2+1 = 3, the
// runways on sub-pages 2 and 3. COMs round up: 7 COMs give 2 sub-pages.
int RunwaySubPages(const AirportRecord* a) { return (a->runway_count + 1) / 2 + 1; }
int ComSubPages(const AirportRecord* a) { return (a->com_count + kComsPerSubPage - 1) / kComsPerSubPage; }

// Every waypoint shown anew starts at APT 1, sub-page 1.
void Show(const FlightPlanEntry& e) {
  g_act.shown = e;
  g_act.kind = RecordKind(e.waypoint);
  g_act.apt_page = 1;
  g_act.apt_sub_page = 1;
}

void ShowNothing() { g_act = ActState{}; }

// Pointer identity; a null pointer never matches, so an empty state never finds a place in the
// list.
bool SameRecord(const Waypoint* a, const Waypoint* b) { return a != nullptr && a == b; }

// The list index of the active leg's TO, or -1.
int ActiveToPlace() {
  const ActiveLeg* leg = ActiveLegRecord();
  if (leg == nullptr) return -1;
  for (int i = 0; i < ScanCount(); ++i)
    if (SameRecord(ScanItemAt(i)->waypoint, leg->to_waypoint)) return i;
  return -1;
}

int ShownPlace() {
  for (int i = 0; i < ScanCount(); ++i)
    if (SameRecord(ScanItemAt(i)->waypoint, g_act.shown.waypoint)) return i;
  return -1;
}

void BringIntoView() {
  RefreshScanList();
  // The list is rebuilt on each showing. With no active leg or an empty list nothing is shown;
  // otherwise the active TO, or the list's first entry when the TO is not in it.
  if (!LegActive() || ScanCount() == 0) {
    ShowNothing();
    return;
  }
  int place = ActiveToPlace();
  Show(*ScanItemAt(place >= 0 ? place : 0));
}

void Scan(int step) {
  RefreshScanList();
  int place = ShownPlace();
  // When the shown waypoint has left the list, the knob jumps to the active TO without stepping;
  // if that is gone too, the page stays as it was.
  if (place < 0) {
    int to = ActiveToPlace();
    if (to >= 0) Show(*ScanItemAt(to));
    return;
  }
  place += step;
  // Stepping wraps at both ends of the list.
  if (place >= ScanCount()) place = 0;
  if (place < 0) place = ScanCount() - 1;
  Show(*ScanItemAt(place));
}

void AirportForward(const AirportRecord* a) {
  int& page = g_act.apt_page;
  int& sub = g_act.apt_sub_page;
  // APT 3 walks its runway sub-pages, and from sub-page 0 or 1 goes straight to 2, past the
  // diagram. With 3 runways: APT 2, APT 3 sub-page 2, sub-page 3, then APT 4.
  if (page == kApt3 && a->runway_count > 0 && sub < RunwaySubPages(a)) {
    sub = sub < kFirstRunwaySubPage ? kFirstRunwaySubPage : sub + 1;
    return;
  }
  if (page == kApt4 && a->com_count > 0 && sub < ComSubPages(a)) {
    ++sub;
    return;
  }
  // After APT 4 comes APT 1.
  page = page >= kLastAptPage ? 1 : page + 1;
  if (page == kApt3) {
    sub = a->runway_count > 0 ? kFirstRunwaySubPage : 0;
  } else if (page == kApt4) {
    sub = a->com_count > 0 ? 1 : 0;
  } else {
    sub = 1;
  }
}

void AirportBack(const AirportRecord* a) {
  int& page = g_act.apt_page;
  int& sub = g_act.apt_sub_page;
  // Going back from the first runway sub-page leaves for APT 2 directly, so the diagram sub-page
  // is never reached from here.
  if ((page == kApt3 || page == kApt4) && sub >= 2) {
    if (page == kApt3 && sub == kFirstRunwaySubPage) {
      page = kApt2;
      sub = 1;
    } else {
      --sub;
    }
    return;
  }
  // Entering APT 3 or APT 4 backwards lands on its last sub-page; APT 1 goes back to APT 4.
  page = page <= 1 ? kLastAptPage : page - 1;
  if (page == kApt3) {
    sub = a->runway_count > 0 ? RunwaySubPages(a) : 0;
  } else if (page == kApt4) {
    sub = a->com_count > 0 ? ComSubPages(a) : 0;
  } else {
    sub = 1;
  }
}

void DrawWaypoint() {
  const Waypoint* w = g_act.shown.waypoint;
  // The rows and the kind's label first, so that nothing of the page shown before remains.
  for (int row = 0; row < kLabelRow; ++row) PutText(row, kCol, 0, "%-11s", "");
  static const char* const kLabels[] = {"NDB  ", "VOR  ", "APT 1", "INT  ", "SUP  "};
  // A kind outside the table is drawn with the INT label rather than indexing past it.
  int kind = g_act.kind >= 0 && g_act.kind < kWaypointKindCount ? g_act.kind : kIntersection;
  PutText(kLabelRow, kLabelCol, 0, "%s", kLabels[kind]);
  switch (g_act.kind) {
    case kAirport:
      AptPageDrawAt(ShownAirport(), g_act.apt_page, g_act.apt_sub_page, "APT 1");
      break;
    case kNdb:
      NdbPageDraw(static_cast<const NdbRecord*>(w), "NDB  ");
      break;
    case kVor:
      VorPageDraw(static_cast<const VorRecord*>(w), "VOR  ");
      break;
    case kIntersection:
      IntPageDraw(static_cast<const PointRecord*>(w), "INT  ");
      break;
    default:
      break;  // the SUP page offers no drawing of a given record: its label only

  }
}

void Draw() {
  if (g_act.shown.waypoint == nullptr) {
    // With nothing shown, row 0's attributes are cleared too, so a waypoint alert's blink does not
    // remain.
    for (int row = 0; row < kLabelRow; ++row) PutText(row, kCol, 0, "%-11s", "");
    SetAttr(0, kCol, 11, 0);
    PutText(kLabelRow, kLabelCol, 0, "ACT  ");
    Publish();
    return;
  }
  DrawWaypoint();
  char mark[4] = "";
  int place = ShownPlace();
  if (place >= 0 && LegActive()) {
    bool plain_direct = NavigationType() == kNavDirect;
    // The mark is '>' on the active TO, then the place in the list counted from 1; on a plain
    // Direct-To counting starts at 0 and place 0 gets no number. Example: the twelfth entry of a
    // route leg, place 11, shows ">12" when it is the TO.
    char first = place == ActiveToPlace() ? '>' : ' ';
    if (plain_direct && place == 0) {
      mark[0] = first;
      mark[1] = mark[2] = ' ';
      mark[3] = 0;
    } else {
      int number = plain_direct ? place : place + 1;
      mark[0] = first;
      mark[1] = static_cast<char>(number >= 10 ? '0' + number / 10 % 10 : ' ');
      mark[2] = static_cast<char>('0' + number % 10);
      mark[3] = 0;
    }
  }
  int kind = g_act.kind >= 0 && g_act.kind < kWaypointKindCount ? g_act.kind : kIntersection;
  // Row 0 fills the window: three for the mark, a blank, five of the ident, a blank, the kind
  // letter; column 12, the mark's first place, blinks on a waypoint alert.
  PutText(0, kCol, 0, "%-3s %-5.5s %c", mark, g_act.shown.waypoint->ident, kKindLetters[kind]);
  SetAttr(0, kAlertCol, 1, WaypointAlert(FixOf(StepAircraft())) ? kAttrBlink : 0);
  if (g_act.kind == kVor && static_cast<const VorRecord*>(g_act.shown.waypoint)->has_dme)
    PutChar(0, kDmeCol, 'D');
  // Only three characters, so the label's last two columns keep what DrawWaypoint wrote there.
  PutText(kLabelRow, kLabelCol, 0, "ACT");
  Publish();
}

}  // namespace

// Power-off and initialise clear the page without drawing; codes not listed are ignored, also
// without drawing. Without PULL SCAN the knob only turns an airport's pages.
int ActPageHandler(int code) {
  switch (code) {
    case kEventBroughtIntoView:
      BringIntoView();
      break;
    case kEventPowerOff:
    case kEventInitialise:
      ShowNothing();
      return kPageDone;
    case kKeyRightInnerForward:
    case kKeyRightInnerBack: {
      int step = code == kKeyRightInnerForward ? 1 : -1;
      if (PullScanOn()) {
        Scan(step);
      } else if (const AirportRecord* a = ShownAirport()) {
        if (step > 0) {
          AirportForward(a);
        } else {
          AirportBack(a);
        }
      }
      break;
    }
    case kEventTick:
      break;
    default:
      return kPageDone;
  }
  Draw();
  return kPageDone;
}

const Waypoint* ActPageChosen(int32_t* kind) {
  // The kind is -1 when nothing is shown; kind may be null.
  if (kind != nullptr) *kind = g_act.shown.waypoint != nullptr ? g_act.kind : -1;
  return g_act.shown.waypoint;
}

// Both pointers are written unchecked, so neither may be null.
void ActAirportPage(int32_t* page, int32_t* sub_page) {
  *page = g_act.apt_page;
  *sub_page = g_act.apt_sub_page;
}
