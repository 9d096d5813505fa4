// The NAV page controller of both windows: page selection with the inner knobs, the NAV 3 OBS
// cursor, the NAV 4 cursor with the VNAV entries, and drawing. NAV 5, the moving map, is its own
// page: it takes the window's events and adds its cursor's codes to the window's mask.
#include "pages/nav/nav_pages.h"

#include "core/page_services.h"
#include "display/screen_buffer.h"
#include "guidance/active_route.h"
#include "guidance/aircraft_fix.h"
#include "guidance/nav_mode.h"
#include "guidance/scan_list.h"
#include "guidance/vertical_nav.h"
#include "navdb/database.h"
#include "pages/database_listeners.h"
#include "pages/nav/nav5_page.h"
#include "pages/nav/nav_page_rows.h"
#include "pages/plans/fpl_pages.h"

uint32_t g_nav_left_mask = kKeyEnt | kKeyClear | kKeyLeftCursor | kLeftInnerKnob;
uint32_t g_nav_right_mask = kKeyRightCursor | kRightInnerKnob;

namespace {

constexpr uint32_t kLeftBaseMask = kKeyEnt | kKeyClear | kKeyLeftCursor | kLeftInnerKnob;
constexpr uint32_t kRightBaseMask = kKeyRightCursor | kRightInnerKnob;
constexpr int kNavPages = 5;
constexpr int kNav3 = 3, kNav4 = 4, kNav1 = 1, kNav5 = 5;
// NAV 4 cursor cells (screen columns).
constexpr int kSelRow = 3, kOffsetRow = 4, kAngleRow = 5;
constexpr int kSelFirst = 16, kSelLast = 18;
constexpr int kIdentField = 12;
constexpr int kOffsetFirst = 19, kOffsetLast = 20;
constexpr int kAngleUnits = 19, kAngleTenths = 21;

struct NavControllerState {
  bool nav3_cursor[2];
  bool nav4_cursor;
  int nav4_row, nav4_column;
};
NavControllerState g_nav;

// What the combined map's knobs reach outside the map: the left inner knob on the OBS edit step
// turns the selected course, the right inner knob with PULL SCAN on steps the Direct-To scan list.
void MapObsCourseStep(bool forward) { StepObsCourse(forward ? 1 : -1); }
void MapScanStep(bool forward) { StepScan(forward ? 1 : -1); }

uint32_t MapMask(PageWindow w) { return NavPageNumber(w) == kNav5 ? Nav5ExtraMask(w) : 0; }

void UpdateMasks() {
  g_nav_left_mask = kLeftBaseMask | (g_nav.nav3_cursor[kWindowLeft] ? kLeftOuterKnob : 0) |
                    MapMask(kWindowLeft);
  g_nav_right_mask = kRightBaseMask |
                     (g_nav.nav3_cursor[kWindowRight] || g_nav.nav4_cursor ? kRightOuterKnob : 0) |
                     MapMask(kWindowRight);
}

void Reset() {
  g_nav = NavControllerState{};
  ResetVnav();
  SetNavPage(kWindowLeft, 2);
  SetNavPage(kWindowRight, 2);
  UpdateMasks();
}

bool BothOn(int page) {
  return LeftGroupType() == kLeftNav && RightGroupType() == kRightNav &&
         NavPageNumber(kWindowLeft) == page && NavPageNumber(kWindowRight) == page;
}

bool CombinedNav1() { return BothOn(kNav1); }

void Draw(PageWindow w) {
  int page = NavPageNumber(w);
  if (page == kNav5) {
    // The combined map is one page over both windows: the left window draws it.
    if (w == kWindowRight && BothOn(kNav5)) return;
    Nav5Event(kEventTick, w);
    return;
  }
  AircraftFix a = FixOf(StepAircraft());
  if (CombinedNav1()) {
    if (w == kWindowLeft) DrawCombinedNav1(a);
    return;
  }
  NavCursorView view{g_nav.nav3_cursor[w], w == kWindowRight && g_nav.nav4_cursor, g_nav.nav4_row,
                     g_nav.nav4_column};
  DrawNavPage(w, page, a, view);
}

void TurnPage(PageWindow w, int step) {
  int page = NavPageNumber(w) + step;
  if (page > kNavPages) page = 1;
  if (page < 1) page = kNavPages;
  g_nav.nav3_cursor[w] = false;
  if (w == kWindowRight) g_nav.nav4_cursor = false;
  if (w == kWindowLeft) {
    SelectLeftGroup(kLeftNav, page);
  } else {
    SelectRightGroup(kRightNav, page);
  }
}

int Digit(int row, int col) {
  uint8_t c = GetChar(row, col);
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

// The three VNAV entries read back from the screen after a digit changed.
void ReadVnavEntries() {
  AircraftFix a = FixOf(StepAircraft());
  int sel = Digit(kSelRow, 16) * 100 + Digit(kSelRow, 17) * 10 + Digit(kSelRow, 18);
  SetVnavSelectedAltitude(sel * 100, a);
  SetVnavOffset(Digit(kOffsetRow, kOffsetFirst) * 10 + Digit(kOffsetRow, kOffsetLast), a);
  SetVnavAngle(Digit(kAngleRow, kAngleUnits) + Digit(kAngleRow, kAngleTenths) / 10.0, a);
}

void Nav4Knob(bool forward) {
  if (g_nav.nav4_row == kOffsetRow && g_nav.nav4_column == kIdentField) return;
  int d = Digit(g_nav.nav4_row, g_nav.nav4_column);
  d = forward ? (d + 1) % 10 : (d + 9) % 10;
  PutChar(g_nav.nav4_row, g_nav.nav4_column, static_cast<uint8_t>('0' + d));
  ReadVnavEntries();
}

void Nav4Move(bool forward) {
  int& row = g_nav.nav4_row;
  int& col = g_nav.nav4_column;
  AircraftFix a = FixOf(StepAircraft());
  if (forward) {
    if (row == kSelRow) {
      if (col < kSelLast) {
        ++col;
      } else if (Vnav().status != kVnavArmed && !(LegActive() && ActiveLegRecord()->to_waypoint)) {
        ShowStatusText("INVALID VNV");
      } else {
        row = kOffsetRow;
        col = kOffsetFirst;
        ArmVnav(a);
      }
    } else if (row == kOffsetRow) {
      if (col == kIdentField) {
        col = kOffsetFirst;
      } else if (col == kOffsetFirst) {
        col = kOffsetLast;
      } else {
        row = kAngleRow;
        col = kAngleUnits;
      }
    } else if (row == kAngleRow && col == kAngleUnits) {
      col = kAngleTenths;
    }
    return;
  }
  if (row == kSelRow && col > kSelFirst) --col;
  if (row == kOffsetRow) col = col == kOffsetLast ? kOffsetFirst : kIdentField;
  if (row == kAngleRow) col = kAngleUnits;
}

int Handle(PageWindow w, int code) {
  switch (code) {
    case kEventInitialise:
      // From power-on, the pages that hold flight-plan and leg records follow the database: the
      // FPL page reads the plans after each load and drops them at the release, the NAV pages
      // reset at the release.
      AddDatabaseListener(kListenFplPage, FplPageHandler);
      AddDatabaseListener(kListenNavPage, NavPageLeft);
      SetNav5Hooks(Nav5Hooks{MapObsCourseStep, MapScanStep});
      Nav5Event(code, w);
      Reset();
      return kPageDone;
    case kEventPowerOff:
      Nav5Event(code, w);
      Reset();
      return kPageDone;
    case kEventTick:
      if (NavigationMode() != kModeObs) g_nav.nav3_cursor[w] = false;
      // A cursor belongs to the page it was turned on on: when another page chose this
      // window's NAV page (a Direct-To shows NAV 1), the cursor is gone with its page, and the
      // outer knob changes the page group again.
      if (NavPageNumber(w) != kNav3) g_nav.nav3_cursor[w] = false;
      if (w == kWindowRight && NavPageNumber(w) != kNav4) g_nav.nav4_cursor = false;
      UpdateMasks();
      Draw(w);
      return kPageDone;
    default:
      break;
  }
  bool left = w == kWindowLeft;
  int page = NavPageNumber(w);
  uint32_t inner = left ? kLeftInnerKnob : kRightInnerKnob;
  uint32_t outer = left ? kLeftOuterKnob : kRightOuterKnob;
  uint32_t cursor = left ? kKeyLeftCursor : kKeyRightCursor;
  bool forward_inner = code == (left ? kKeyLeftInnerForward : kKeyRightInnerForward);
  bool forward_outer = code == (left ? kKeyLeftOuterForward : kKeyRightOuterForward);
  uint32_t bits = code > 0 ? static_cast<uint32_t>(code) : 0;

  if (page == kNav5) {
    // The inner knob turns the page unless the map's cursor or menu uses it.
    if ((bits & inner) && !Nav5TakesInnerKnob(w)) {
      TurnPage(w, forward_inner ? 1 : -1);
      UpdateMasks();
      Draw(w);
    } else {
      Nav5Event(code, w);
      UpdateMasks();
    }
    return kPageDone;
  }
  if (bits & inner) {
    if (page == kNav3 && g_nav.nav3_cursor[w]) {
      StepObsCourse(forward_inner ? 1 : -1);
    } else if (!left && page == kNav4 && g_nav.nav4_cursor) {
      Nav4Knob(forward_inner);
    } else {
      TurnPage(w, forward_inner ? 1 : -1);
    }
  } else if ((bits & outer) && !left && page == kNav4 && g_nav.nav4_cursor) {
    Nav4Move(forward_outer);
  } else if (bits & cursor) {
    if (page == kNav3 && NavigationMode() == kModeObs) {
      g_nav.nav3_cursor[w] = !g_nav.nav3_cursor[w];
    } else if (!left && page == kNav4) {
      if (g_nav.nav4_cursor) {
        if (g_nav.nav4_row != kSelRow) ArmVnav(FixOf(StepAircraft()));
        g_nav.nav4_cursor = false;
      } else {
        g_nav.nav4_cursor = true;
        g_nav.nav4_row = kSelRow;
        g_nav.nav4_column = kSelFirst;
      }
    }
  }
  UpdateMasks();
  Draw(w);
  return kPageDone;
}

}  // namespace

int NavPageLeft(int code) { return Handle(kWindowLeft, code); }
int NavPageRight(int code) { return Handle(kWindowRight, code); }

constinit const PageGroup kNavLeftPageGroup = {kLeftNav, NavPageLeft, &g_nav_left_mask, kNoticePowerOn};
constinit const PageGroup kNavRightPageGroup = {kRightNav, NavPageRight, &g_nav_right_mask};

void NavMapCursorsOff() {
  MapCursorsOff();
  UpdateMasks();
}
void NavMapRangeReset() { MapRangeReset(); }
