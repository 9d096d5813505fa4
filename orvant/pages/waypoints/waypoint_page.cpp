// The waypoint page family's event machine and shared rows.
#include "pages/waypoints/waypoint_page.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/page_services.h"
#include "core/sphere_math.h"
#include "display/screen_buffer.h"
#include "display/text_helpers.h"
#include "guidance/active_route.h"
#include "guidance/aircraft_fix.h"
#include "guidance/guidance_step.h"
#include "guidance/nav_math.h"
#include "navdb/database.h"
#include "navdb/find.h"

namespace {

// One kilometre is about 0.54 nautical miles; the tenths factor is ten times that, so the display
// can take its tenths digit from a single truncation.
constexpr double kNmPerKm = 0.5399568040118174;
constexpr double kTenthsNmPerKm = 5.399568040118174;
// A bearing within 90 degrees either side of the reference course is shown as TO; anything wider
// is shown as FR.
constexpr double kToWithinDeg = 90.0;

// Scratch for sorting one lookup (every record FindByIdent gives).
struct SortItem {
  int32_t local;
  double km;
};
// Scratch space shared by every LookUp call and overwritten on each one; it is sized to what
// FindByIdent can return.
SortItem g_sort[kFindResultCapacity];

// The page counts as visible only while the right window's group type is this kind's group.
bool OnView(const WaypointPageKind& k) { return RightGroupType() == k.group; }

// For example, an ident width of 5 gives a last column of kWptIdentColumn + 4.
int LastColumn(const WaypointPageKind& k) { return kWptIdentColumn + k.ident_width - 1; }

// The great-circle distance from the aircraft's present position, used only as the sort key for
// duplicates.
double KmFromAircraft(const Waypoint* w) {
  double lat = 0, lon = 0;
  PresentPosition(StepAircraft(), &lat, &lon);
  return GreatCircleDistanceKm(lat, lon, w->lat, w->lon);
}

// FindByIdent, sorted nearest first, the nearest 99 kept in s->duplicates; answers the count.
int LookUp(const WaypointPageKind& k, WaypointPageState* s, const char* typed) {
  int32_t count = 0;
  const int32_t* found = FindByIdent(k.kind, typed, &count);
  int n = 0;
  // A null result gives zero matches. Locals that WaypointAtLocal cannot resolve are skipped, so n
  // can be smaller than count.
  for (int32_t i = 0; found != nullptr && i < count && n < kFindResultCapacity; ++i) {
    const Waypoint* w = WaypointAtLocal(k.kind, found[i]);
    if (w == nullptr) continue;
    g_sort[n++] = SortItem{found[i], KmFromAircraft(w)};
  }
  // Matches closer together than 1 km keep the order the lookup gave them.
  std::stable_sort(g_sort, g_sort + n, [](const SortItem& a, const SortItem& b) {
    // The difference is truncated toward zero. For 2.8 km against 3.4 km, trunc(-0.6) is 0, so
    // neither sorts first; for 2.1 km against 5.2 km, trunc(-3.1) is -3, so 2.1 km comes first.
    return std::trunc(a.km - b.km) < 0;
  });
  // duplicates[0] is always the nearest match, and callers take it as the new current.
  s->duplicate_count = std::min(n, kWptDuplicateKeep);
  for (int i = 0; i < s->duplicate_count; ++i) s->duplicates[i] = g_sort[i].local;
  return s->duplicate_count;
}

// Only the count, the offer flag and the position are reset; the duplicates array keeps its old
// contents.
void ClearDuplicates(WaypointPageState* s) {
  s->duplicate_count = 0;
  s->duplicate_active = 0;
  s->duplicate_position = 0;
}

// An unresolvable local leaves current null with an index of -1. The kind's hook is called even
// with nullptr.
void SetCurrent(const WaypointPageKind& k, WaypointPageState* s, int32_t local) {
  s->current = WaypointAtLocal(k.kind, local);
  s->current_index = s->current != nullptr ? local : -1;
  if (k.became_current != nullptr) k.became_current(s->current);
}

// While PULL SCAN is on, the browsing mask applies; otherwise the kind's own idle mask does.
uint32_t CursorOffMask(const WaypointPageKind& k) {
  return PullScanOn() ? kWptMaskBrowsing : k.idle_mask;
}

// CRSR with the cursor on outside nearest mode.
void CursorOff(const WaypointPageKind& k, WaypointPageState* s) {
  *s->mask = CursorOffMask(k);
  ClearDuplicates(s);
  s->cursor_on = 0;
}

// Inverts the single cursor cell and the four-cell label at row 6; k is not used.
void MarkCursor(const WaypointPageKind& k, const WaypointPageState& s) {
  SetAttr(s.cursor_row, s.cursor_column, 1, kAttrInverse);
  SetAttr(6, kWptLabelColumn, 4, kAttrInverse);
  (void)k;
}

// Inverts the whole ident field instead of one cell, which shows that the inner knob now steps
// through duplicates.
void MarkDuplicateField(const WaypointPageKind& k) {
  SetAttr(0, kWptIdentColumn, k.ident_width, kAttrInverse);
  SetAttr(6, kWptLabelColumn, 4, kAttrInverse);
}

// An offer is made only when more than one record matches. Under PULL SCAN, duplicate_active sends
// the inner knob to StepDuplicate.
void OfferDuplicates(const WaypointPageKind& k, WaypointPageState* s) {
  if (s->duplicate_count > 1) {
    ShowStatusText(" DUP IDENT ");
    s->duplicate_active = 1;
  } else {
    s->duplicate_active = 0;
  }
}

// After a change of the typed field: the nearest match becomes current, else CREATE NEW with
// the typed characters.
void LookUpTyped(const WaypointPageKind& k, WaypointPageState* s) {
  char typed[8];
  // Reads row 0 from the first ident column up to the cursor column into an 8-byte buffer.
  ReadText(0, kWptIdentColumn, s->cursor_column, typed);
  // Trailing blanks are stripped, so "AB  " is looked up as "AB".
  for (int i = static_cast<int>(std::strlen(typed)) - 1; i >= 0 && typed[i] == ' '; --i) typed[i] = '\0';
  // An empty field, or a field with no match, draws the CREATE NEW form and echoes the typed
  // characters after the marker column.
  if (typed[0] != '\0' && LookUp(k, s, typed) > 0) {
    SetCurrent(k, s, s->duplicates[0]);
    k.draw(s->current, kCrsrLabel);
    s->duplicate_position = 0;
    OfferDuplicates(k, s);
  } else {
    ClearDuplicates(s);
    k.draw(nullptr, kCrsrLabel);
    PutText(0, kWptMarkerColumn, 0, " %-10s", typed);
  }
  MarkCursor(k, *s);
  Publish();
}

// Puts the cursor on the first ident cell with the entry mask. When the current ident matches
// several records, the position is set to the current's place in the sorted list. If the current
// is not found there, the position stays 0.
void CursorOn(const WaypointPageKind& k, WaypointPageState* s) {
  *s->mask = kWptMaskEntry;
  s->cursor_on = 1;
  s->cursor_row = 0;
  s->cursor_column = kWptIdentColumn;
  ClearDuplicates(s);
  k.draw(s->current, kCrsrLabel);
  if (s->current != nullptr && s->current->ident[0] != '\0' &&
      LookUp(k, s, s->current->ident) > 1) {
    for (int i = 0; i < s->duplicate_count; ++i) {
      if (SameWaypoint(k.kind, WaypointAtLocal(k.kind, s->duplicates[i]), s->current)) {
        s->duplicate_position = i;
        break;
      }
    }
    OfferDuplicates(k, s);
  } else {
    ClearDuplicates(s);
  }
  MarkCursor(k, *s);
  Publish();
}

// Outside nearest mode, the knob steps the index from 0 to last. Stepping back from index 0 enters
// the nearest list at position 0. Inside nearest mode, stepping forward past the last entry leaves
// the list at index 0. For example, with 3 nearest entries, forward from position 2 gives index 0.
void Browse(const WaypointPageKind& k, WaypointPageState* s, int code) {
  const int last = KindCount(k.kind) - 1;
  const int nearest = k.has_nearest ? NearestCount(k.kind) : 0;
  const NearestList* list = NearestListOf(k.kind);
  if (s->nearest_mode) {
    const int p = s->nearest_position;
    if (code == kKeyRightInnerForward) {
      if (p + 1 < nearest) {
        s->nearest_position = p + 1;
        SetCurrent(k, s, list->entries[p + 1].local);
      } else {
        s->nearest_mode = 0;
        SetCurrent(k, s, 0);
      }
    } else if (p > 0) {
      if (p - 1 < nearest) {
        s->nearest_position = p - 1;
        SetCurrent(k, s, list->entries[p - 1].local);
      } else {
        s->nearest_mode = 0;
      }
    }
    return;
  }
  const int i = s->current_index;
  if (code == kKeyRightInnerForward) {
    // The max turns an index of -1, meaning no current, into 0.
    if (i < last) SetCurrent(k, s, std::max(i + 1, 0));
  } else if (i > 0) {
    SetCurrent(k, s, std::min(i - 1, last));
  } else if (i == 0 && nearest > 0) {
    s->nearest_mode = 1;
    s->nearest_position = 0;
    SetCurrent(k, s, list->entries[0].local);
  }
}

// The position wraps around. With 3 duplicates, forward from position 2 goes to 0, and back from
// position 0 goes to 2.
void StepDuplicate(const WaypointPageKind& k, WaypointPageState* s, int code) {
  const int n = s->duplicate_count;
  if (n <= 0) return;
  int p = s->duplicate_position + (code == kKeyRightInnerForward ? 1 : -1);
  if (p >= n) p = 0;
  if (p < 0) p = n - 1;
  s->duplicate_position = p;
  SetCurrent(k, s, s->duplicates[p]);
  k.draw(s->current, kCrsrLabel);
  MarkDuplicateField(k);
  Publish();
}

// Each step of the knob changes the character under the cursor through the ident alphabet and
// looks up the field again at once.
void StepCharacter(const WaypointPageKind& k, WaypointPageState* s, int code) {
  int c = GetChar(0, s->cursor_column);
  c = code == kKeyRightInnerForward ? NextIdentChar(c) : PrevIdentChar(c);
  PutChar(0, s->cursor_column, static_cast<uint8_t>(c));
  LookUpTyped(k, s);
}

// Forward moves only past a non-blank cell and never beyond LastColumn, so the cursor cannot run
// ahead into empty cells. Back stops at the first ident column. Nothing moves under PULL SCAN.
void MoveCursor(const WaypointPageKind& k, WaypointPageState* s, int code) {
  if (PullScanOn()) return;
  int col = s->cursor_column;
  if (code == kKeyRightOuterForward) {
    if (GetChar(0, col) != ' ' && col < LastColumn(k)) ++col;
  } else if (col > kWptIdentColumn) {
    --col;
  }
  if (col == s->cursor_column) return;
  SetAttr(0, s->cursor_column, 1, 0);
  s->cursor_column = col;
  SetAttr(0, col, 1, kAttrInverse);
  Publish();
}

// With the cursor off, a missing current becomes index 0. The current is then searched for again
// in the nearest list, whose order can change between ticks; if it is no longer there, nearest
// mode ends.
void Tick(const WaypointPageKind& k, WaypointPageState* s) {
  const NearestList* list = NearestListOf(k.kind);
  const int nearest = k.has_nearest ? NearestCount(k.kind) : 0;
  if (!s->cursor_on) {
    if (s->current == nullptr) SetCurrent(k, s, 0);
    if (s->nearest_mode) {
      s->nearest_mode = 0;
      for (int i = 0; i < nearest; ++i) {
        if (SameWaypoint(k.kind, WaypointAtLocal(k.kind, list->entries[i].local), s->current)) {
          s->nearest_mode = 1;
          s->nearest_position = i;
          break;
        }
      }
    }
    if (s->nearest_mode) {
      k.draw_nearest(s->current, s->nearest_position, k.label);
    } else {
      k.draw(s->current, k.label);
    }
    Publish();
    return;
  }
  // With the cursor on in nearest mode, the position stays fixed and the record shown follows
  // whatever the list now holds there.
  if (!s->nearest_mode) return;
  if (s->nearest_position < nearest) {
    SetCurrent(k, s, list->entries[s->nearest_position].local);
  } else {
    s->current = nullptr;
    s->current_index = -1;
    if (k.became_current != nullptr) k.became_current(nullptr);
  }
  k.draw_nearest(s->current, s->nearest_position, kCrsrLabel);
  SetAttr(0, kWptNearestColumn, 4, kAttrInverse);
  SetAttr(6, kWptLabelColumn, 4, kAttrInverse);
  Publish();
}

// The cursor page drawn again over a cleared window: the current waypoint with "CRSR " and the
// cursor cell (the whole ident field while a duplicate list is offered under PULL SCAN).
void Redraw(const WaypointPageKind& k, WaypointPageState* s) {
  k.draw(s->current, kCrsrLabel);
  if (s->duplicate_active && PullScanOn()) {
    MarkDuplicateField(k);
  } else {
    MarkCursor(k, *s);
  }
  Publish();
}

// In nearest mode, CRSR only flips the flag and keeps the browsing mask, without drawing. Outside
// it, CRSR calls CursorOff or CursorOn, and CursorOn is refused while PULL SCAN is on.
void Crsr(const WaypointPageKind& k, WaypointPageState* s) {
  if (s->cursor_on) {
    if (s->nearest_mode) {
      s->cursor_on = 0;
      *s->mask = kWptMaskBrowsing;
    } else {
      CursorOff(k, s);
    }
  } else if (s->nearest_mode) {
    s->cursor_on = 1;
    *s->mask = kWptMaskBrowsing;
  } else if (!PullScanOn()) {
    CursorOn(k, s);
  }
}

// Reads the new PULL SCAN state. Turning scan off ends nearest mode. While duplicates are offered
// with the cursor on, only the marking switches between the whole field and the single cell, and
// only while the page is on view.
void PullScan(const WaypointPageKind& k, WaypointPageState* s) {
  const bool scan = PullScanOn();
  if (s->nearest_mode) {
    if (!scan) {
      s->nearest_mode = 0;
      if (s->cursor_on) s->cursor_on = 0;
      *s->mask = CursorOffMask(k);
    }
    return;
  }
  if (s->duplicate_active && s->cursor_on) {
    if (!OnView(k)) return;
    if (scan) {
      MarkDuplicateField(k);
    } else {
      SetAttr(0, kWptIdentColumn, k.ident_width, 0);
      SetAttr(0, s->cursor_column, 1, kAttrInverse);
    }
    Publish();
    return;
  }
  // Turning scan on takes the cursor off; the mask is refreshed whenever the cursor is off.
  if (scan && s->cursor_on) CursorOff(k, s);
  if (!s->cursor_on) *s->mask = CursorOffMask(k);
}

}  // namespace

const Waypoint* WaypointAtLocal(WaypointKind kind, int32_t local) {
  // For the supplemental kind, a negative local stands for user slot -1 - local, so -1 is slot 0
  // and -3 is slot 2. A slot with an empty ident resolves to nullptr.
  if (kind == kSupplemental && local < 0) {
    const PointRecord* u = UserSlotAt(-1 - local);
    return u != nullptr && u->ident[0] != '\0' ? u : nullptr;
  }
  return RecordAt(kind, local);
}

// Compares by content so that the same waypoint reached through different pointers still matches.
// NDBs and VORs compare frequency and position, airports compare ident and runway and COM counts,
// and other kinds compare position and ident. A null pointer never matches.
bool SameWaypoint(WaypointKind kind, const Waypoint* a, const Waypoint* b) {
  if (a == nullptr || b == nullptr) return false;
  if (a == b) return true;
  switch (kind) {
    case kNdb: {
      auto x = static_cast<const NdbRecord*>(a), y = static_cast<const NdbRecord*>(b);
      return x->frequency == y->frequency && x->lat == y->lat && x->lon == y->lon;
    }
    case kVor: {
      auto x = static_cast<const VorRecord*>(a), y = static_cast<const VorRecord*>(b);
      return x->frequency == y->frequency && x->lat == y->lat && x->lon == y->lon;
    }
    case kAirport: {
      auto x = static_cast<const AirportRecord*>(a), y = static_cast<const AirportRecord*>(b);
      return std::strcmp(x->ident, y->ident) == 0 && x->runway_count == y->runway_count &&
             x->com_count == y->com_count;
    }
    default:
      return a->lat == b->lat && a->lon == b->lon && std::strcmp(a->ident, b->ident) == 0;
  }
}

// Only NDBs, VORs and airports have nearest lists; for every other kind NearestCount is 0.
const NearestList* NearestListOf(WaypointKind kind) {
  switch (kind) {
    case kNdb: return &g_nav_db.nearest_ndb;
    case kVor: return &g_nav_db.nearest_vor;
    case kAirport: return &g_nav_db.nearest_airport;
    default: return nullptr;
  }
}

int NearestCount(WaypointKind kind) {
  const NearestList* list = NearestListOf(kind);
  if (list == nullptr) return 0;
  // The count is clamped to the range 0 to kWptNearestPositions, so a negative count gives 0.
  return std::clamp(list->count, 0, kWptNearestPositions);
}

int WaypointPageEvent(const WaypointPageKind& k, WaypointPageState* s, int code) {
  // Initialise and power-off are handled before the empty-kind check, so they always reset the
  // state. Power-off also forgets the current waypoint and the cursor cell.
  if (code == kEventInitialise) {
    s->cursor_on = 0;
    s->nearest_mode = 0;
    ClearDuplicates(s);
    *s->mask = CursorOffMask(k);
    return 0;
  }
  if (code == kEventPowerOff) {
    s->current = nullptr;
    s->current_index = -1;
    s->cursor_on = 0;
    s->cursor_row = s->cursor_column = 0;
    s->nearest_mode = 0;
    ClearDuplicates(s);
    *s->mask = CursorOffMask(k);
    return 0;
  }
  // An empty kind ignores every other event. The status text appears only on being brought into
  // view, while CREATE NEW is drawn on each event while the page is on view.
  if (KindCount(k.kind) <= 0) {
    s->current = nullptr;
    s->current_index = -1;
    s->nearest_mode = 0;
    if (code == kEventBroughtIntoView) ShowStatusText(k.empty_text);
    if (OnView(k)) {
      DrawCreateNew(k.label);
      Publish();
    }
    return 0;
  }
  // The records may have changed under a kept index (a reload): keep the index inside the kind.
  if (s->current_index >= KindCount(k.kind)) SetCurrent(k, s, 0);
  switch (code) {
    case kEventLeftByDirectSelection:
      if (s->cursor_on && !s->nearest_mode) CursorOff(k, s);
      return 0;
    case kEventTick:
      Tick(k, s);
      return 0;
    case kWptRedrawNotice:
      if (OnView(k) && s->cursor_on && !s->nearest_mode) Redraw(k, s);
      return 0;
    case kKeyRightOuterForward:
    case kKeyRightOuterBack:
      if (s->cursor_on && !s->nearest_mode) MoveCursor(k, s, code);
      return 0;
    case kKeyRightInnerForward:
    case kKeyRightInnerBack:
      // Under PULL SCAN the duplicates take priority, then browsing with the cursor off. In
      // nearest mode with the cursor on, the position moves without a redraw, and the next Tick
      // draws it. Without scan, the knob edits characters, or hands the turn to the kind's hook
      // when the cursor is off.
      if (PullScanOn()) {
        if (s->duplicate_active) {
          StepDuplicate(k, s, code);
        } else if (!s->cursor_on) {
          Browse(k, s, code);
        } else if (s->nearest_mode) {
          s->nearest_position = std::clamp(
              s->nearest_position + (code == kKeyRightInnerForward ? 1 : -1), 0, kWptNearestPositions - 1);
        }
      } else if (s->cursor_on && !s->nearest_mode) {
        StepCharacter(k, s, code);
      } else if (!s->cursor_on && k.turn != nullptr) {
        k.turn(code);
      }
      return 0;
    case kKeyRightCursor:
      Crsr(k, s);
      return 0;
    case kKeyPullScan:
      PullScan(k, s);
      return 0;
    default:
      return 0;
  }
}

// ---------------------------------------------------------------- shared drawing

void PutLatLonRows(double lat, double lon) {
  // Latitude goes on row 4 with two degree digits and longitude on row 5 with three, each with a
  // hemisphere letter taken from the sign. For example, 33 degrees 30 minutes south shows as S
  // 33°30.00'.
  DegreesMinutes a = SplitDegrees(lat), o = SplitDegrees(lon);
  PutText(4, 12, 0, "%c %.2d%c%.2d.%.2d'", lat < 0 ? 'S' : 'N', std::abs(a.degrees), kCharDegree,
          a.minutes, a.hundredths);
  PutText(5, 12, 0, "%c%.3d%c%.2d.%.2d'", lon < 0 ? 'W' : 'E', std::abs(o.degrees), kCharDegree,
          o.minutes, o.hundredths);
}

void PutNameRows(const char* name) {
  char text[kShortTextSize + 1] = {};
  // The copy stops one short of kShortTextSize, so the text is always terminated. A null name
  // gives blank rows.
  std::strncpy(text, name != nullptr ? name : "", kShortTextSize - 1);
  PutText(1, 12, 0, "%-11.11s", text);
  // The first 11 characters go on row 1 and the next 11 on row 2. A 15-character name shows 11
  // characters, then 4.
  PutText(2, 12, 0, "%-11.11s", std::strlen(text) > 11 ? text + 11 : "");
}

void PutMarkerAndLabel(const Waypoint* w, const char* label) {
  const ActiveLeg* leg = ActiveLegRecord();
  // The ">" marker appears only when w is the active leg's to-waypoint, and it blinks while the
  // waypoint alert is set for the aircraft's fix.
  if (w != nullptr && leg != nullptr && leg->to_entry.waypoint == w) {
    const bool alert = WaypointAlert(FixOf(StepAircraft()));
    PutText(0, kWptMarkerColumn, alert ? kAttrBlink : 0, ">");
  }
  PutText(6, kWptLabelColumn, 0, "%-5.5s", label);
}

// Rows 0 and 1 are blanked, then the CREATE NEW prompt is written on rows 2 to 5 with the label.
void DrawCreateNew(const char* label) {
  PutText(0, 12, 0, "%-11s", " ");
  PutText(1, 12, 0, "%-11s", " ");
  PutText(2, 12, 0, "CREATE NEW ");
  PutText(3, 12, 0, "WPT AT:    ");
  PutText(4, 12, 0, "USER POS?  ");
  PutText(5, 12, 0, "PRES POS?  ");
  PutText(6, kWptLabelColumn, 0, "%-5.5s", label);
}

void PutNearestBearingRows(const NearestEntry& e, bool by_heading) {
  // A non-finite bearing shows as 0. The whole degrees are folded into 0 to 359, so -10.7 becomes
  // 350.
  double bearing = std::isfinite(e.bearing_mag) ? e.bearing_mag : 0.0;
  int whole = static_cast<int>(bearing) % 360;
  if (whole < 0) whole += 360;
  const double reference = by_heading ? NavigatorHeading(StepAircraft()) : MagneticTrack(StepAircraft());
  // std::remainder keeps the difference within ±180. A bearing of 350 against a reference of 10
  // gives -20, which is TO; a bearing of 200 against 10 gives -170, which is FR.
  double diff = std::remainder(bearing - reference, 360.0);
  const bool to = std::fabs(diff) <= kToWithinDeg;
  PutText(4, 12, 0, "%-5s%03d%c%s", "", whole, kCharDegree, to ? "TO" : "FR");
  // A non-finite or non-positive distance shows as zero, and whole miles are capped at 999. For
  // example, 10 km is 5.3996 NM, so nm is 5, the tenths digit is 53 % 10 = 3, and the row shows
  // 005.3NM.
  double km = std::isfinite(e.distance_km) && e.distance_km > 0 ? e.distance_km : 0.0;
  const int nm = std::min(static_cast<int>(km * kNmPerKm), 999);
  const int tenths = static_cast<int>(km * kTenthsNmPerKm) % 10;
  PutText(5, 12, 0, "%-4s%03d.%dNM", "", nm, tenths);
}

// The placeholder rows shown when a nearest position holds no entry.
void PutNearestEmptyBearingRows() {
  PutText(4, 12, 0, "%-5s---%cFR", "", kCharDegree);
  PutText(5, 12, 0, "%-4s---.-NM", "");
}
