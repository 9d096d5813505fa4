// The APT pages 1-7: the airport member of the waypoint page family, with its page and sub-page
// turning, the nearest-airport form and the SID/STAR lists of APT 7.
#include "pages/waypoints/apt_pages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/page_services.h"
#include "display/overlay_inputs.h"
#include "display/screen_buffer.h"
#include "guidance/nav_math.h"
#include "guidance/procedure_load.h"
#include "navdb/database.h"
#include "navdb/nearest.h"
#include "navdb/procedures.h"
#include "navdb/runway_geometry.h"
#include "pages/database_listeners.h"
#include "pages/waypoints/apt_selection.h"
#include "pages/waypoints/waypoint_page.h"

uint32_t g_apt_page_mask = kWptMaskBrowsing;

namespace {

// APT pages run 1 to 7 and start on 4; on APT 3 sub-page 1 is the runway diagram and pairs start
// at 2, while APT 4 sub-pages count from 1.
constexpr int kFirstPage = 1;
constexpr int kLastPage = 7;
constexpr int kInitialPage = 4;
constexpr int kRunwayPage = 3;
constexpr int kComPage = 4;
constexpr int kRemarksPage = 5;
constexpr int kServicesPage = 6;
constexpr int kProcedurePage = 7;
constexpr int kSubPageNone = 0;
constexpr int kSubPageDiagram = 1;
constexpr int kSubPageFirstPair = 2;
constexpr int kComsPerSubPage = 5;
// Elevation and the nearest list's runway length use 3.281; the APT 3 runway lines use the other
// factor.
constexpr double kFeetPerMetre = 3.281;
constexpr double kRunwayFeetPerMetre = 3.2786884;
// Bits in RunwayRecord::pattern_flags that list a runway end on the "RT" row.
constexpr uint8_t kPatternRightPrimary = 0x04;
constexpr uint8_t kPatternRightSecondary = 0x20;
constexpr int kPlusColumn = 21;
constexpr int kMaxShownNumber = 999999;

// Indexed by ComRecord::type; only 1 to 13 are looked up, any other type prints blank.
const char* const kComLabels[] = {"",     "ATIS", "MCOM", "UNIC", "CTAF", "GRND", "TWR ",
                                  "CLR ", "APR ", "DEP ", "CTR ", "FSS ", "ASOS", "AWOS"};

// page is 1 to 7, sub_page is 0 (none) or 1 to sub_count for APT 3 and 4.
struct AptState {
  int32_t page;
  int32_t sub_page;
  int32_t sub_count;
};
AptState g_apt = {kInitialPage, kSubPageNone, 0};

const AirportRecord* AsAirport(const Waypoint* w) { return static_cast<const AirportRecord*>(w); }

// Null records or lists count as empty, and a negative count as 0, so callers can loop without
// further checks.
int Runways(const AirportRecord* a) {
  return a != nullptr && a->runways != nullptr ? std::max(a->runway_count, 0) : 0;
}
int Coms(const AirportRecord* a) { return a != nullptr && a->coms != nullptr ? std::max(a->com_count, 0) : 0; }
int Count(const NameList* list) { return list != nullptr && list->items != nullptr ? std::max(list->count, 0) : 0; }

// One diagram sub-page plus one per pair of runways, rounded up: 3 runways give (3+1)/2 + 1 = 3
// sub-pages; none gives 1.
int RunwaySubCount(const AirportRecord* a) { return (Runways(a) + 1) / 2 + 1; }
// Five frequencies per sub-page, rounded up: 7 coms give 2, none gives 0.
int ComSubCount(const AirportRecord* a) { return (Coms(a) + kComsPerSubPage - 1) / kComsPerSubPage; }

// A non-finite length shows 0, and the product is clamped to ±999999 so it fits six digits and
// converts to int in range.
int FeetOf(double metres, double factor) {
  if (!std::isfinite(metres)) return 0;
  return static_cast<int>(std::clamp(metres * factor, -double(kMaxShownNumber), double(kMaxShownNumber)));
}

void DrawAirport(const Waypoint* w, const char* label);
void DrawAirportNearest(const Waypoint* w, int position, const char* label);
void Turn(int code);
void BecameCurrent(const Waypoint* w);

const WaypointPageKind kAptKind = {kAirport, kRightApt, "APT 1", "NO APT WPTS", 4, true, kWptMaskBrowsing,
                                   DrawAirport, DrawAirportNearest, Turn, BecameCurrent};
WaypointPageState g_apt_state = {nullptr, -1, 0, 0, 0, 0, 0, 0, 0, 0, {}, &g_apt_page_mask};

// A null airport falls back to APT 1 with no sub-page; otherwise APT 3 starts at the first runway
// pair, skipping the diagram, and APT 4 at its first sub-page.
void BecameCurrent(const Waypoint* w) {
  AirportRecord* a = const_cast<AirportRecord*>(AsAirport(w));
  if (a == nullptr) {
    g_apt.page = kFirstPage;
    g_apt.sub_page = kSubPageNone;
    return;
  }
  LoadProcedureNames(a);
  if (g_apt.page == kRunwayPage && Runways(a) > 0) {
    g_apt.sub_page = kSubPageFirstPair;
    g_apt.sub_count = RunwaySubCount(a);
  } else if (g_apt.page == kComPage && Coms(a) > 0) {
    g_apt.sub_page = 1;
    g_apt.sub_count = ComSubCount(a);
  } else {
    g_apt.sub_page = kSubPageNone;
  }
}

// Arriving on page 3 or 4: the sub-page count, and the first (forward) or last (back) sub-page.
void Arrive(const AirportRecord* a, bool forward) {
  int items = 0;
  if (g_apt.page == kRunwayPage) {
    items = Runways(a);
    g_apt.sub_count = RunwaySubCount(a);
  } else if (g_apt.page == kComPage) {
    items = Coms(a);
    g_apt.sub_count = ComSubCount(a);
  } else {
    if (g_apt.page == kProcedurePage && forward) g_apt_selection.side = kProcedureSid;
    return;
  }
  // Forward arrivals start on sub-page 1 (the diagram on APT 3), backward ones on the last; no
  // items means no sub-page.
  g_apt.sub_page = items == 0 ? kSubPageNone : forward ? 1 : g_apt.sub_count;
}

// The inner knob steps sub-pages first, then the SID/STAR side on APT 7, and only then pages,
// wrapping 7 to 1. E.g. APT 4 with 7 coms on sub-page 2 of 2: forward goes to APT 5.
void Turn(int code) {
  const AirportRecord* a = AsAirport(g_apt_state.current);
  const int items = g_apt.page == kRunwayPage ? Runways(a) : g_apt.page == kComPage ? Coms(a) : 0;
  const bool paged = g_apt.page == kRunwayPage || g_apt.page == kComPage;
  int32_t& side = g_apt_selection.side;
  // The side shown: SIDs need a SID list, STARs a STAR list.
  if (g_apt.page == kProcedurePage && a != nullptr) {
    if (side == kProcedureSid && Count(a->sid_names) == 0 && Count(a->star_names) > 0) side = kProcedureStar;
    if (side == kProcedureStar && Count(a->star_names) == 0 && Count(a->sid_names) > 0) side = kProcedureSid;
  }
  if (code == kKeyRightInnerForward) {
    if (paged && items > 0 && g_apt.sub_page < g_apt.sub_count) {
      ++g_apt.sub_page;
      return;
    }
    if (g_apt.page == kProcedurePage && side == kProcedureSid && a != nullptr && Count(a->star_names) > 0) {
      side = kProcedureStar;
      return;
    }
    g_apt.page = g_apt.page >= kLastPage ? kFirstPage : g_apt.page + 1;
    Arrive(a, true);
  } else {
    // Going back from sub-page 2 on APT 3 reaches the diagram; from sub-page 1 the previous page
    // is entered at its last sub-page.
    if (paged && g_apt.sub_page >= 2) {
      --g_apt.sub_page;
      return;
    }
    if (g_apt.page == kProcedurePage && side == kProcedureStar && a != nullptr && Count(a->sid_names) > 0) {
      side = kProcedureSid;
      return;
    }
    g_apt.page = g_apt.page <= kFirstPage ? kLastPage : g_apt.page - 1;
    Arrive(a, false);
  }
}

// Blanks the right half of a row, columns 12 to 22.
void Blank(int row) { PutText(row, 12, 0, "%-11s", " "); }

void PutTwoRows(const char* text) { PutNameRows(text); }

void DrawRunways(const AirportRecord* a) {
  // Sub-page 2 shows runways 0 and 1, sub-page 3 shows 2 and 3; slots past the end are blanked.
  const int first = 2 * (g_apt.sub_page - kSubPageFirstPair);
  const int n = Runways(a);
  char rt[2][4] = {"", ""};
  bool any_rt = false;
  for (int k = 0; k < 2; ++k) {
    const int i = first + k;
    if (i < 0 || i >= n) {
      Blank(2 + 2 * k);
      Blank(3 + 2 * k);
      continue;
    }
    const RunwayRecord& r = a->runways[i];
    char primary[4], secondary[4];
    // Labels are cut to three characters so they fit the 4-byte buffers that rt copies.
    std::snprintf(primary, sizeof primary, "%.3s", r.primary_label);
    std::snprintf(secondary, sizeof secondary, "%.3s", r.secondary_label);
    PutText(2 + 2 * k, 12, 0, "%-3s/%-3s %-3s", primary, secondary, r.light_flags != 0 ? "L" : "");
    PutText(3 + 2 * k, 12, 0, "%6d' HRD", FeetOf(r.length, kRunwayFeetPerMetre));
    // The primary end wins when both pattern bits are set; row 1 lists at most one end per runway.
    if (r.pattern_flags & kPatternRightPrimary) {
      std::memcpy(rt[k], primary, sizeof primary);
      any_rt = true;
    } else if (r.pattern_flags & kPatternRightSecondary) {
      std::memcpy(rt[k], secondary, sizeof secondary);
      any_rt = true;
    }
  }
  if (any_rt) {
    PutText(1, 12, 0, " RT %-3s %-3s", rt[0], rt[1]);
  } else {
    Blank(1);
  }
}

void DrawComs(const AirportRecord* a) {
  // Sub-page 1 shows coms 0 to 4, sub-page 2 coms 5 to 9.
  const int first = kComsPerSubPage * (g_apt.sub_page - 1);
  const int n = Coms(a);
  for (int k = 0; k < kComsPerSubPage; ++k) {
    const int i = first + k;
    if (i < 0 || i >= n) {
      Blank(1 + k);
      continue;
    }
    const ComRecord& c = a->coms[i];
    const int32_t hz = c.frequency > 0 ? c.frequency : 0;
    const char* type = c.type >= 1 && c.type <= 13 ? kComLabels[c.type] : "";
    // frequency is in Hz: 118300000 gives 118 and 30, shown as "118.30"; a non-positive value
    // shows 0.00.
    PutText(1 + k, 12, 0, "%-4s %3d.%02d", type, hz / 1000000 % 1000, hz % 1000000 / 10000);
  }
}

// The "+" mark: APT 3 whenever it has runways (diagram plus pairs), APT 4 with two or more
// sub-pages, APT 7 when both SID and STAR lists exist.
bool HasMore(const AirportRecord* a) {
  if (a == nullptr) return false;
  switch (g_apt.page) {
    case kRunwayPage: return Runways(a) > 0;
    case kComPage: return ComSubCount(a) >= 2;
    case kProcedurePage: return Count(a->sid_names) > 0 && Count(a->star_names) > 0;
    default: return false;
  }
}

void PutAptLabel(const AirportRecord* a, const char* label) {
  // A label beginning with 'A' is the plain page label, which is drawn as "APT n"; any other label
  // is drawn as given, inverted.
  if (label[0] == 'A') {
    PutText(6, kWptLabelColumn, 0, "APT %d", g_apt.page);
    if (HasMore(a)) PutText(6, kPlusColumn, 0, "+");
    if (g_apt.page == kProcedurePage) g_apt_selection.list_offset = 0;
  } else {
    PutText(6, kWptLabelColumn, 0, "%-5.5s", label);
    SetAttr(6, kWptLabelColumn, 4, kAttrInverse);
  }
}

void DrawAirport(const Waypoint* w, const char* label) {
  const AirportRecord* a = AsAirport(w);
  // Without an airport the create-new form is drawn instead.
  if (a == nullptr) {
    DrawCreateNew(label[0] == 'A' ? "APT 1" : label);
    return;
  }
  EnsureRunwayGeometry(a);  // the runway labels and the diagram
  // On the diagram sub-page the ident row is blanked too; the page body and marker are not drawn
  // over it.
  const bool diagram = g_apt.page == kRunwayPage && g_apt.sub_page == kSubPageDiagram;
  bool title = false;
  if (diagram) {
    // The renderer draws the airport's runways over the blank rows from this copy.
    for (int row = 0; row < 6; ++row) Blank(row);
    PublishRunwayDiagram(a->runways, Runways(a), a->diagram_extent);
  } else {
    PutText(0, 12, 0, " %-10.4s", a->ident);
  }
  switch (g_apt.page) {
    case kFirstPage:
      PutTwoRows(a->name);
      Blank(3);
      PutLatLonRows(a->lat, a->lon);
      break;
    case 2:
      PutTwoRows(a->city);
      PutText(3, 12, 0, "ELV%6dFT", FeetOf(a->elevation, kFeetPerMetre));
      SetAttr(3, 21, 2, kAttrSmall);
      Blank(4);
      Blank(5);
      break;
    case kRunwayPage:
      // Sub-page none also covers an airport without runways, so the not-available text is shown.
      if (g_apt.sub_page == kSubPageNone || Runways(a) == 0) {
        Blank(1);
        PutText(2, 12, 0, "RUNWAY DATA");
        PutText(3, 12, 0, "    NOT    ");
        PutText(4, 12, 0, " AVAILABLE ");
        Blank(5);
      } else if (!diagram) {
        DrawRunways(a);
      }
      break;
    case kComPage:
      if (g_apt.sub_page == kSubPageNone || Coms(a) == 0) {
        Blank(1);
        PutText(2, 12, 0, " COMM FREQ ");
        PutText(3, 12, 0, " DATA  NOT ");
        PutText(4, 12, 0, " AVAILABLE ");
        Blank(5);
      } else {
        DrawComs(a);
      }
      break;
    case kRemarksPage:
      PutText(1, 12, 0, "REMARKS:   ");
      for (int row = 2; row < 6; ++row) Blank(row);
      break;
    case kServicesPage:
      Blank(1);
      PutText(2, 12, 0, "NO FUEL    ");
      Blank(3);
      PutText(4, 12, 0, "NO OXYGEN  ");
      PutText(5, 12, 0, "NO FEE INFO");
      break;
    default:
      // The only remaining page is APT 7; title reports whether a procedure title took the row the
      // marker uses.
      title = DrawAptProcedures(a, label[0] != 'A');
      break;
  }
  // The marker would cover the first letter of a procedure title.
  if (!diagram && !title) PutMarkerAndLabel(w, "     ");
  PutAptLabel(a, label);
}

void DrawAirportNearest(const Waypoint* w, int position, const char* label) {
  const AirportRecord* a = AsAirport(w);
  // n is the 1-based position shown after "NR".
  const int n = position + 1;
  // A slot past the current nearest count is drawn empty even if a record was passed.
  const bool has = a != nullptr && position >= 0 && position < NearestCount(kAirport);
  if (!has) {
    PutText(0, 12, 0, " %-4s  NR %d", "", n);
    for (int row = 1; row < 4; ++row) Blank(row);
    PutNearestEmptyBearingRows();
  } else {
    PutText(0, 12, 0, " %-4.4s  NR %d", a->ident, n);
    PutNameRows(a->name);
    // Only the first runway's length is shown, converted with kFeetPerMetre rather than the APT 3
    // factor.
    PutText(3, 12, 0, "%6d' HRD", Runways(a) > 0 ? FeetOf(a->runways[0].length, kFeetPerMetre) : 0);
    PutNearestBearingRows(g_nav_db.nearest_airport.entries[position], true);
  }
  // The nearest number blinks in both the filled and empty cases.
  SetAttr(0, kWptNearestColumn, 4, kAttrBlink);
  PutMarkerAndLabel(has ? w : nullptr, label[0] == 'A' ? "APT 1" : label);
  if (label[0] != 'A') SetAttr(6, kWptLabelColumn, 4, kAttrInverse);
}

// Refreshes the nearest list at the present position, then picks the nearest airport, else the
// first airport in the database, else none.
void Initialise() {
  double lat = 0, lon = 0;
  PresentPosition(StepAircraft(), &lat, &lon);
  RefreshNearest(lat, lon, AircraftVariation(StepAircraft()));
  g_apt.page = kInitialPage;
  g_apt_selection.side = kProcedureSid;
  AptSelectionReset();
  WaypointPageState& s = g_apt_state;
  s.duplicate_count = s.duplicate_active = s.duplicate_position = 0;
  if (NearestCount(kAirport) > 0) {
    s.current_index = g_nav_db.nearest_airport.entries[0].local;
    s.current = RecordAt(kAirport, s.current_index);
  } else {
    s.current_index = KindCount(kAirport) > 0 ? 0 : -1;
    s.current = RecordAt(kAirport, s.current_index);
  }
  if (s.current == nullptr) {
    s.current_index = -1;
    ShowStatusText("NO APT WPTS");
  }
  BecameCurrent(s.current);
  g_apt_page_mask = kWptMaskBrowsing;
}

}  // namespace

namespace {

// The APT 7 list handling applies only with the cursor on, outside nearest mode, on APT 7 with an
// airport shown.
bool OnProcedureList() {
  return g_apt_state.cursor_on && !g_apt_state.nearest_mode && g_apt.page == kProcedurePage &&
         g_apt_state.current != nullptr;
}

// Redraws with the cursor label and publishes at once, so the list follows each knob step without
// waiting for a tick.
void RedrawWithCursor() {
  DrawAirport(g_apt_state.current, kCrsrLabel);
  Publish();
}

// Ends a procedure selection: the lists go back to procedure names.
void EndSelection() {
  AirportRecord* a = const_cast<AirportRecord*>(AptPageCurrent());
  if (a != nullptr) ResetProcedureNames(a);
  AptSelectionReset();
}

// The codes the APT 7 list takes before the waypoint page family; true when handled.
bool ProcedureListEvent(int code) {
  AirportRecord* a = const_cast<AirportRecord*>(AptPageCurrent());
  if (!AptSelectionActive()) {
    // Outer knob forward at the end of the ident field enters the list.
    if (code != kKeyRightOuterForward || PullScanOn()) return false;
    const int col = g_apt_state.cursor_column;
    // Entry needs the cursor on a blank cell or on the last ident column, i.e. past the typed
    // ident.
    if (GetChar(0, col) != ' ' && col < kWptIdentColumn + kAptKind.ident_width - 1) return false;
    if (!AptSelectionEnter(a)) return false;
    // ENT joins the mask only while the list is active.
    g_apt_page_mask |= kKeyEnt;
    RedrawWithCursor();
    return true;
  }
  switch (code) {
    case kKeyRightOuterForward:
      AptSelectionForward(a);
      RedrawWithCursor();
      return true;
    case kKeyRightOuterBack:
      AptSelectionBack();
      RedrawWithCursor();
      return true;
    case kKeyRightInnerForward:
    case kKeyRightInnerBack:
      return true;  // the list is worked with the outer knob and ENT only
    case kKeyEnt:
      if (AptSelectionEnt(a)) {
        // Re-entering the handler with CRSR runs the normal cursor-off path, which ends the
        // selection through EndSelection.
        AptPageHandler(kKeyRightCursor);  // loaded or refused: the selection ends
      } else {
        RedrawWithCursor();
      }
      return true;
    default:
      return false;
  }
}

}  // namespace

// Answers kEventInitialise by registering as a database listener and resetting; every other code
// goes through the procedure list first, then the waypoint page family.
int AptPageHandler(int code) {
  if (code == kEventInitialise) {
    AddDatabaseListener(kListenAptPage, AptPageHandler);
    AptSelectionReset();
    Initialise();
    return 0;
  }
  if (code == kEventPowerOff) AptSelectionReset();  // the airports go with the database
  // The procedure list gets first refusal; a handled code answers 0 and the family never sees it.
  if (OnProcedureList() && ProcedureListEvent(code)) return 0;
  // CRSR turning the cursor off ends a selection before the family handles the key.
  if (code == kKeyRightCursor && g_apt_state.cursor_on && !g_apt_state.nearest_mode) EndSelection();
  const int answer = WaypointPageEvent(kAptKind, &g_apt_state, code);
  // PULL SCAN or a direct selection turned the cursor off in the middle of a selection.
  if (!g_apt_state.cursor_on && AptSelectionActive()) EndSelection();
  // Each tick on the list clears the highlight when no selection runs, or redraws and publishes
  // while one does.
  if (code == kEventTick && OnProcedureList()) {
    if (!AptSelectionActive()) {
      g_apt_selection.highlight_row = 0;
    } else {
      RedrawWithCursor();  // the list follows the knob
    }
  }
  return answer;
}

namespace {

WaypointRef AptOnView() { return {AptPageCurrent(), kAirport}; }

// Only airport references are shown, always on APT 1 with the plain label.
bool ShowApt(WaypointRef ref) {
  if (ref.kind != kAirport) return false;
  AptPageDrawAt(static_cast<const AirportRecord*>(ref.record), 1, 1, "APT 1");
  return true;
}

}  // namespace

constinit const PageGroup kAptPageGroup = {.type = kRightApt, .handler = AptPageHandler,
                                           .mask = &g_apt_page_mask, .current = AptOnView,
                                           .show = ShowApt};

const AirportRecord* AptPageCurrent() { return AsAirport(g_apt_state.current); }

void AptPageDrawAt(const AirportRecord* airport, int page, int sub_page, const char* label) {
  // Draws another airport with the page's own state saved and restored, so the pilot's page,
  // sub-page and selection are unchanged.
  const AptState saved = g_apt;
  // A selection under way on APT 7 belongs to the page's own airport: others show their names.
  const AptSelection saved_selection = g_apt_selection;
  AptSelectionReset();
  g_apt.page = std::clamp(page, kFirstPage, kLastPage);
  g_apt.sub_page = sub_page;
  // Any page other than APT 4 gets the runway sub-page count.
  g_apt.sub_count = g_apt.page == kComPage ? ComSubCount(airport) : RunwaySubCount(airport);
  DrawAirport(airport, label != nullptr ? label : "APT 1");
  g_apt = saved;
  g_apt_selection = saved_selection;
}

// True only on the APT 3 diagram sub-page, outside nearest mode, for a current airport that has
// runways.
bool AptRunwayDiagramShown() {
  return g_apt.page == kRunwayPage && g_apt.sub_page == kSubPageDiagram && !g_apt_state.nearest_mode &&
         Runways(AptPageCurrent()) > 0;
}
