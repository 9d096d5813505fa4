/*
 * Runs the NAV 5 moving map for both windows from one shared MapState. Each draw gathers fresh
 * MapInputs, either from an installed source or from the aircraft step, builds the map picture,
 * writes the text for a single window or for the combined layout, and publishes the view. The
 * combined layout is used when both windows show NAV 5. Key codes go to CombinedEvent or
 * SingleWindowEvent, chosen by the layout at the moment of the key. On ticks, MapTick refreshes
 * the auto range before the draw. Nav5ExtraMask and Nav5TakesInnerKnob tell the caller which knobs
 * each window currently takes.
 */
#include "pages/nav/nav5_page.h"

#include <cmath>

#include "core/page_services.h"
#include "core/sphere_math.h"
#include "display/overlay_inputs.h"
#include "display/screen_buffer.h"

namespace {

// Shared by both windows. In the single-window layout, one cursor flag serves both windows.
MapState g_map;          // worker
// Overwritten by each Gather, so the event handlers read the inputs of the last draw or tick.
MapInputs g_inputs;      // worker: the inputs of the last rebuild
MapPicture g_picture;    // worker: the lists being built
// Each hook is checked for null before it is called. A missing hook makes its knob step do
// nothing.
Nav5Hooks g_hooks;
// When null, the inputs come from GatherMapInputs on the current aircraft step.
MapInputSource g_source = nullptr;

constexpr int kLeftColumn = 0;
constexpr int kRightColumn = 12;
constexpr int kRightCrsrColumn = 18;
constexpr int kScanColumn = 18;
constexpr int kRangeColumn = 8;  // combined map: the range label on row 6
constexpr double kDashKnots = 3.0;  // tracks, speeds and times show dashes below this
constexpr uint32_t kAttrLabel = kAttrSmallPacked;
constexpr uint32_t kAttrLabelSelected = kAttrSmallPacked | kAttrInverse;
constexpr int kVorFilterCount = 4;
constexpr int kRowFieldCount = 3;
constexpr int kMenuItems = 4;
constexpr int kMaxEteHours = 9;

enum LeftItem : int32_t { kItemRange = 0, kItemRow6 = 1, kItemRow5 = 2, kItemRow4 = 3 };
enum RightItem : int32_t { kItemVor = 0, kItemNdb = 1, kItemApt = 2, kItemOrientation = 3 };

const char* const kVorFilterText[kVorFilterCount] = {"OFF", "TLH", " LH", "  H"};

// Requires both windows to be NAV groups and both to be on page 5.
bool CombinedShown() {
  return LeftGroupType() == kLeftNav && RightGroupType() == kRightNav &&
         NavPageNumber(kWindowLeft) == 5 && NavPageNumber(kWindowRight) == 5;
}

void Gather(MapInputs* in) {
  if (g_source != nullptr) {
    g_source(in);
  } else {
    GatherMapInputs(StepAircraft(), in);
  }
}

// Also wraps negative values. For example, Wrap(-1, 4) gives 3.
int Wrap(int v, int n) { return ((v % n) + n) % n; }

// Steps one position at a time and stops at the ends instead of wrapping.
void StepOrientation(bool forward) {
  if (forward && g_map.orientation < kMapNorthUp) ++g_map.orientation;
  if (!forward && g_map.orientation > kMapTrackUp) --g_map.orientation;
}

// An index outside the range table leaves g_map.range as it is.
void StepRange(bool forward, bool combined) {
  g_map.range_index = StepRangeIndex(g_map.range_index, forward, combined);
  if (g_map.range_index < kMapRangeCount) g_map.range = kMapRanges[g_map.range_index];
}

bool IsForward(int code) {
  return code == kKeyRightOuterForward || code == kKeyRightInnerForward ||
         code == kKeyLeftOuterForward || code == kKeyLeftInnerForward;
}

void SingleWindowEvent(int code, PageWindow window) {
  const bool left = window == kWindowLeft;
  const int crsr = left ? kKeyLeftCursor : kKeyRightCursor;
  const uint32_t outer = left ? kLeftOuterKnob : kRightOuterKnob;
  const uint32_t inner = left ? kLeftInnerKnob : kRightInnerKnob;
  // Knob codes are tested as bits against the window's knob masks, so both directions of a knob
  // match.
  const uint32_t bit = static_cast<uint32_t>(code);
  if (code == crsr) {
    g_map.cursor = g_map.cursor != 0 ? 0 : 1;
    g_map.cursor_field = kFieldRange;
  } else if (g_map.cursor != 0 && (bit & outer) != 0) {
    g_map.cursor_field = g_map.cursor_field == kFieldRange ? kFieldOrientation : kFieldRange;
  } else if (g_map.cursor != 0 && (bit & inner) != 0) {
    if (g_map.cursor_field == kFieldRange) {
      StepRange(IsForward(code), false);
    } else {
      StepOrientation(IsForward(code));
    }
  }
}

// The left outer knob in OBS mode with row 5 on DTK/OBS: item 1, item 2 with the OBS edit step,
// item 2 without it, item 3, in that order.
void LeftOuterObs(bool forward) {
  struct Position {
    int32_t item, edit;
  };
  static const Position kOrder[5] = {{kItemRange, 0}, {kItemRow6, 0}, {kItemRow5, 1},
                                     {kItemRow5, 0}, {kItemRow4, 0}};
  // A combination that is not in the table counts as position 0.
  int at = 0;
  for (int i = 0; i < 5; ++i)
    if (kOrder[i].item == g_map.left_item && kOrder[i].edit == g_map.obs_edit) at = i;
  // Example: forward from {row 6, 0} at position 1 goes to position 2, which is row 5 with the OBS
  // edit step on.
  at = Wrap(at + (forward ? 1 : -1), 5);
  g_map.left_item = kOrder[at].item;
  g_map.obs_edit = kOrder[at].edit;
}

void CombinedEvent(int code) {
  const bool forward = IsForward(code);
  switch (code) {
    case kKeyRightCursor:
      // Each cursor key toggles its own side's menu and puts the highlight back on that side's
      // first item.
      g_map.right_menu = g_map.right_menu != 0 ? 0 : 1;
      g_map.right_item = kItemVor;
      return;
    case kKeyLeftCursor:
      g_map.left_menu = g_map.left_menu != 0 ? 0 : 1;
      g_map.left_item = kItemRange;
      g_map.obs_edit = 0;
      return;
    // CLR toggles the navaid display whether or not a menu is open.
    case kKeyClear:
      g_map.navaids = g_map.navaids != 0 ? 0 : 1;
      return;
    case kKeyRightOuterForward:
    case kKeyRightOuterBack:
      if (g_map.right_menu != 0) g_map.right_item = Wrap(g_map.right_item + (forward ? 1 : -1), kMenuItems);
      return;
    case kKeyRightInnerForward:
    case kKeyRightInnerBack:
      // PULL SCAN as it is now, not as the last redraw saw it.
      if (PullScanOn()) {
        if (g_hooks.scan_step != nullptr) g_hooks.scan_step(forward);
        return;
      }
      if (g_map.right_menu == 0) return;
      switch (g_map.right_item) {
        case kItemVor: g_map.vor_filter = Wrap(g_map.vor_filter + (forward ? 1 : -1), kVorFilterCount); break;
        case kItemNdb: g_map.ndb_symbols = g_map.ndb_symbols != 0 ? 0 : 1; break;
        case kItemApt: g_map.airport_symbols = g_map.airport_symbols != 0 ? 0 : 1; break;
        default: StepOrientation(forward); break;
      }
      return;
    case kKeyLeftOuterForward:
    case kKeyLeftOuterBack:
      if (g_map.left_menu == 0) return;
      // OBS mode is read from the inputs of the last gather, not polled now.
      if (g_inputs.obs_mode != 0 && g_map.row5 == kRowDtk) {
        LeftOuterObs(forward);
      } else {
        g_map.left_item = Wrap(g_map.left_item + (forward ? 1 : -1), kMenuItems);
        // Leaving the OBS ordering always clears the OBS edit step.
        g_map.obs_edit = 0;
      }
      return;
    case kKeyLeftInnerForward:
    case kKeyLeftInnerBack:
      if (g_map.left_menu == 0) return;
      switch (g_map.left_item) {
        case kItemRange: StepRange(forward, true); break;
        case kItemRow6: g_map.row6 = Wrap(g_map.row6 + (forward ? 1 : -1), kRowFieldCount); break;
        case kItemRow5:
          if (g_map.obs_edit != 0) {
            if (g_hooks.obs_course_step != nullptr) g_hooks.obs_course_step(forward);
          } else {
            g_map.row5 = Wrap(g_map.row5 + (forward ? 1 : -1), kRowFieldCount);
          }
          break;
        default: g_map.row4 = Wrap(g_map.row4 + (forward ? 1 : -1), kRowFieldCount); break;
      }
      return;
    default:
      return;
  }
}

// Ground speeds below 3 kt count as stationary, so tracks, times and a track-up angle show dashes.
bool Moving(const MapInputs& in) { return in.ground_speed_kt >= kDashKnots; }

// Blanks rows 0..4 of the window's 11 columns. Row 5 holds the orientation and the range. The
// inverse highlight covers the first four columns for orientation, or columns k+7..k+10 for range.
void WriteSingleWindow(int k, const MapInputs& in) {
  for (int row = 0; row < 5; ++row) PutText(row, k, 0, "%11s", "");
  const int range = static_cast<int>(g_map.range);
  const bool cursor = g_map.cursor != 0;
  if (cursor && g_map.cursor_field == kFieldOrientation) {
    PutText(5, k, 0, "%s   %4d", MapOrientationLabel(g_map.orientation), range);
    SetAttr(5, k, 4, kAttrInverse);
  } else if (g_map.orientation == kMapNorthUp) {
    PutText(5, k, 0, "N^     %4d", range);
  } else if (g_map.orientation == kMapTrackUp && !Moving(in)) {
    PutText(5, k, 0, "---%c   %4d", kCharDegree, range);
  } else {
    const int angle = static_cast<int>(MapOrientationAngle(g_map, in));
    PutText(5, k, 0, "%03d%c   %4d", angle, kCharDegree, range);
  }
  if (cursor && g_map.cursor_field == kFieldRange) SetAttr(5, k + 7, 4, kAttrInverse);
  const bool left = k == kLeftColumn;
  if (cursor) {
    if (left) {
      PutText(6, 0, 0, " CRSR");
      SetAttr(6, 1, 4, kAttrInverse);
    } else {
      PutText(6, kRightCrsrColumn, 0, "CRSR ");
      SetAttr(6, kRightCrsrColumn, 4, kAttrInverse);
    }
  } else {
    PutText(6, left ? 0 : kRightCrsrColumn, 0, "NAV 5");
  }
}

// Whole degrees of a bearing for the text column: rounded, 360 shown as 0.
int Degrees(double v) {
  if (!std::isfinite(v)) return 0;
  const int d = RoundDegreesDisplay(v);
  return d >= 360 ? d - 360 : d;
}

// On row 6, the DTK choice shows the aircraft's own track. On row 5 it shows the OBS course in OBS
// mode, or else the desired track. BRG uses the inputs' magnetic bearing. RAD computes the bearing
// from the active waypoint to the aircraft.
void WriteRowField(int row, int32_t field, bool label_selected, const MapInputs& in, bool dtk_row) {
  const uint32_t attr = label_selected ? kAttrLabelSelected : kAttrLabel;
  const bool leg = in.leg_active != 0;
  if (field == kRowDtk) {
    if (!dtk_row) {  // row 6: the track
      PutText(row, 0, attr, " TK");
      if (Moving(in)) {
        // The display track is wrapped into 0..359, and dashes replace it when stationary.
        PutText(row, 3, 0, "%03d%c", Wrap(in.track_display, 360), kCharDegree);
      } else {
        PutText(row, 3, 0, "---%c", kCharDegree);
      }
    } else if (in.obs_mode != 0) {
      PutText(row, 0, attr, "OBS");
      PutText(row, 3, 0, ":%03d", Degrees(in.obs_course));
      // Highlights the three course digits after the colon while they are being edited.
      if (g_map.obs_edit != 0) SetAttr(row, 4, 3, kAttrInverse);
    } else {
      PutText(row, 0, attr, "DTK");
      if (leg) {
        PutText(row, 3, 0, "%03d%c", Degrees(in.desired_track), kCharDegree);
      } else {
        PutText(row, 3, 0, "---%c", kCharDegree);
      }
    }
    return;
  }
  PutText(row, 0, attr, field == kRowBrg ? "BRG" : "RAD");
  if (!leg) {
    PutText(row, 3, 0, "---%c", kCharDegree);
    return;
  }
  double value = in.bearing_mag;
  if (field == kRowRad) value = InitialBearing(in.active.lat, in.active.lon, in.lat, in.lon, in.variation);
  PutText(row, 3, 0, "%03d%c", Degrees(value), kCharDegree);
}

void WriteRow4(const MapInputs& in) {
  static const char* const kChoices[3] = {"ETE    ", "FLY    ", "VNAV   "};
  const bool leg = in.leg_active != 0;
  if (g_map.left_menu != 0 && g_map.left_item == kItemRow4) {
    // While row 4 is being chosen in the menu, the row shows the choice name in inverse instead of
    // its value.
    PutText(4, 0, kAttrInverse, "%s", kChoices[Wrap(g_map.row4, 3)]);
    return;
  }
  switch (g_map.row4) {
    case kRow4Fly: {
      if (!leg || !std::isfinite(in.cross_track_nm)) {
        PutText(4, 0, 0, "--.-NM ");
        break;
      }
      // The distance is capped at 99.9 nm. The side mark is '>' for a negative cross-track and '<'
      // otherwise.
      double x = std::fabs(in.cross_track_nm);
      if (x > 99.9) x = 99.9;
      const char side = in.cross_track_nm < 0 ? '>' : '<';
      const int tenths = static_cast<int>(x * 10.0);
      // Example: 0.456 shows " .45NM". For 12.34, tenths is 123, which shows "12.3NM".
      if (x < 1.0) {
        PutText(4, 0, 0, " .%02dNM%c", static_cast<int>(x * 100.0), side);
      } else {
        PutText(4, 0, 0, "%2d.%dNM%c", tenths / 10, tenths % 10, side);
      }
      break;
    }
    case kRow4Vnav:
      PutText(4, 0, 0, "V OFF  ");
      break;
    default: {
      PutText(4, 0, kAttrLabel, "ETE");
      if (!leg || !Moving(in) || !std::isfinite(in.distance_nm)) {
        PutText(4, 3, 0, "-:--");
        break;
      }
      // Example: 150 nm at 120 kt gives 75 minutes, shown as "1:15". Anything over 9 hours shows
      // 9:59.
      double minutes = in.distance_nm / in.ground_speed_kt * 60.0;
      // A negative or NaN result shows as 0:00.
      if (!(minutes >= 0)) minutes = 0;
      int hours = static_cast<int>(minutes / 60.0);
      int mins = static_cast<int>(minutes - hours * 60.0);
      if (hours > kMaxEteHours) {
        hours = kMaxEteHours;
        mins = 59;
      }
      PutText(4, 3, 0, "%1d:%02d", hours, mins);
      break;
    }
  }
}

void WriteRightMenu(const MapInputs& in) {
  PutText(0, 15, 0, "%cVOR:%s", kCharCircleDot, kVorFilterText[Wrap(g_map.vor_filter, 4)]);
  PutText(1, 15, 0, "%cNDB:%s", kCharSmallCircle, g_map.ndb_symbols != 0 ? " ON" : "OFF");
  PutText(2, 15, 0, "%cAPT:%s", kCharDiamond, g_map.airport_symbols != 0 ? " ON" : "OFF");
  if (g_map.orientation == kMapNorthUp) {
    PutText(3, 15, 0, "    ");
  } else if (g_map.orientation == kMapTrackUp && !Moving(in)) {
    PutText(3, 15, 0, "---%c", kCharDegree);
  } else {
    PutText(3, 15, 0, "%03d%c", static_cast<int>(MapOrientationAngle(g_map, in)), kCharDegree);
  }
  PutText(3, 19, 0, "%s", MapOrientationLabel(g_map.orientation));
  // Items 0..2 sit on rows 0..2, so the item index is also the row of its highlighted value.
  if (g_map.right_item == kItemOrientation) {
    SetAttr(3, 19, 4, kAttrInverse);
  } else {
    SetAttr(g_map.right_item, 20, 3, kAttrInverse);
  }
}

void WriteCombined(const MapInputs& in) {
  // Clears all rows across 23 columns, both windows, before the combined layout is written.
  for (int row = 0; row < kScreenRows; ++row) PutText(row, 0, 0, "%23s", "");
  const bool leg = in.leg_active != 0;
  if (!leg || !std::isfinite(in.distance_nm) || in.distance_nm < 0) {
    PutText(0, 0, 0, "--.- NM");
  } else if (in.distance_nm < 100) {
    const int tenths = static_cast<int>(in.distance_nm * 10.0);
    PutText(0, 0, 0, "%2d.%d NM", tenths / 10, tenths % 10);
  } else {
    const double d = in.distance_nm > 9999 ? 9999 : in.distance_nm;
    PutText(0, 0, 0, "%4d NM", static_cast<int>(d));
  }
  PutText(1, 0, 0, "%-5s", leg ? in.active.ident : "");
  // The alert attribute from the inputs is applied over the active waypoint's ident.
  SetAttr(1, 0, 5, in.alert_attr);
  if (in.obs_mode != 0) {
    PutText(2, 0, kAttrLabel, "ENR:%03d", Degrees(in.obs_course));
  } else {
    PutText(2, 0, kAttrLabel, "ENR-LEG");
  }
  double gs = in.ground_speed_kt;
  // A negative or NaN ground speed shows as 0, and speeds are capped at 9999.
  if (!(gs >= 0)) gs = 0;
  if (gs > 9999) gs = 9999;
  PutText(3, 0, 0, "%4lu KT", static_cast<unsigned long>(gs));
  WriteRow4(in);
  const bool menu = g_map.left_menu != 0;
  WriteRowField(5, g_map.row5, menu && g_map.left_item == kItemRow5, in, true);
  WriteRowField(6, g_map.row6, menu && g_map.left_item == kItemRow6, in, false);
  // "AUTO" appears only while the range item is being edited in auto. Otherwise the range in use
  // is shown, including one chosen by auto.
  if (g_map.range_index == kMapRangeAuto && menu && g_map.left_item == kItemRange) {
    PutText(6, kRangeColumn, 0, "AUTO");
  } else {
    PutText(6, kRangeColumn, 0, "%-4d", static_cast<int>(g_map.range));
  }
  if (menu && g_map.left_item == kItemRange) SetAttr(6, kRangeColumn, 4, kAttrInverse);
  if (g_map.right_menu != 0) WriteRightMenu(in);
}

}  // namespace

const MapState& CurrentMapState() { return g_map; }
MapState& MutableMapState() { return g_map; }

void SetMapInputSource(MapInputSource source) { g_source = source; }
void SetNav5Hooks(const Nav5Hooks& hooks) { g_hooks = hooks; }

void ResetMapState() {
  const double range = g_map.range;
  const int32_t index = g_map.range_index, orientation = g_map.orientation;
  // Every other field goes back to its default, so menus, cursor and display choices are reset.
  g_map = MapState{};
  // Range and orientation are kept from the module's start, not reset by power.
  g_map.range = range;
  g_map.range_index = index;
  g_map.orientation = orientation;
}

void MapCursorsOff() { g_map.cursor = 0; }

// Falls back to the start index unless the current range exactly equals an entry in the table, in
// which case that index is used.
void MapRangeReset() {
  g_map.range_index = kMapRangeStartIndex;
  for (int i = 0; i < kMapRangeCount; ++i)
    if (kMapRanges[i] == g_map.range) g_map.range_index = i;
}

uint32_t Nav5ExtraMask(PageWindow window) {
  const bool left = window == kWindowLeft;
  // The outer knob joins a window's mask while that side's menu is open in the combined layout, or
  // while the shared cursor is on in the single-window layout.
  const bool on = CombinedShown() ? (left ? g_map.left_menu : g_map.right_menu) != 0 : g_map.cursor != 0;
  if (!on) return 0;
  return left ? kLeftOuterKnob : kRightOuterKnob;
}

bool Nav5TakesInnerKnob(PageWindow window) {
  const bool left = window == kWindowLeft;
  if (!CombinedShown()) return g_map.cursor != 0;
  if (left) return g_map.left_menu != 0;
  // In the combined layout, the right inner knob is also taken while PULL SCAN is on, so it can
  // step the scan.
  return g_map.right_menu != 0 || PullScanOn();
}

int Nav5Event(int code, PageWindow window) {
  switch (code) {
    // Initialise and power-off both reset the map, keeping range and orientation.
    case kEventInitialise:
    case kEventPowerOff:
      ResetMapState();
      return kPageDone;
    case kEventTick:
      MapTick();
      // The left window and the combined layout draw from column 0. Only a single right window
      // draws from column 12.
      DrawNav5(window == kWindowLeft || CombinedShown() ? kLeftColumn : kRightColumn);
      return kPageDone;
    default:
      break;
  }
  // Codes that are not control codes are ignored without a redraw.
  if (!IsControlCode(code)) return kPageDone;
  if (CombinedShown()) {
    CombinedEvent(code);
  } else {
    SingleWindowEvent(code, window);
  }
  DrawNav5(window == kWindowLeft || CombinedShown() ? kLeftColumn : kRightColumn);
  return kPageDone;
}

void MapTick() {
  // Acts only in the combined layout with auto range. A result of zero or less keeps the previous
  // range.
  if (!CombinedShown() || g_map.range_index != kMapRangeAuto) return;
  Gather(&g_inputs);
  const double r = AutoRange(g_map, g_inputs);
  if (r > 0) g_map.range = r;
}

void DrawNav5(int column) {
  Gather(&g_inputs);
  const bool combined = CombinedShown();
  BuildMap(g_map, g_inputs, combined, &g_picture);
  // The scan ident is shown only in the combined layout, with scan on and a non-empty ident.
  const bool scan = combined && g_inputs.scan_on != 0 && g_inputs.scan_ident[0] != 0;
  if (combined) {
    WriteCombined(g_inputs);
    if (scan) PutText(6, kScanColumn, kAttrInverse, "%-5s", g_inputs.scan_ident);
  } else {
    // Any column other than 0 is treated as the right window's column.
    WriteSingleWindow(column == kLeftColumn ? kLeftColumn : kRightColumn, g_inputs);
  }
  PublishMapView(g_picture, g_map, scan);
}
