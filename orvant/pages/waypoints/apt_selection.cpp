// APT 7: the SID and STAR lists, the selection stages and "LOAD IN FPL".
#include "pages/waypoints/apt_selection.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/page_services.h"
#include "display/screen_buffer.h"
#include "guidance/procedure_load.h"
#include "navdb/procedures.h"

// Starts on the SID side at the procedure stage with list_row 0, so AptSelectionActive is false
// until the outer knob enters the list.
AptSelection g_apt_selection = {kProcedureSid, kAptStageProcedure, 0, 0, 0, 0, {}};

namespace {

// List rows 2..5. Rows 2-4 show three entries from list_offset, and row 5 shows the last entry of
// the list once there are four or more.
constexpr int kFirstListRow = 2;
constexpr int kLastListRow = 5;
constexpr int kScrollRow = 4;       // the highlight stays here while the list scrolls
constexpr int kEntriesFromOffset = 3;
constexpr int kTitleChars = 6;
constexpr int kColumn = 12;
constexpr int kWidth = 11;
constexpr char kRunwayPrefix[] = "RW";
constexpr char kPlanFullText[] = " FPL  FULL ";

// A null list, null items or a negative count all count as empty, so callers can index without
// further checks.
int Count(const NameList* list) { return list != nullptr && list->items != nullptr ? std::max(list->count, 0) : 0; }

// Returns nullptr for an index outside 0..count-1 or an empty slot; PutEntry draws that as a blank
// row and AptSelectionEnt treats it as nothing to choose.
const char* Item(const NameList* list, int i) {
  return i >= 0 && i < Count(list) && list->items[i] != nullptr ? list->items[i] : nullptr;
}

bool SidShown() { return g_apt_selection.side == kProcedureSid; }

// The list of the side shown. While choosing a procedure the side follows the lists: the SID
// side needs SIDs, the STAR side STARs. Once chosen it stays, also when the narrowed list is
// empty.
NameList* ShownList(const AirportRecord* a) {
  AptSelection& s = g_apt_selection;
  // The two checks run in order. A SID side without SIDs moves to STAR, and a STAR side without
  // STARs moves back to SID, so with both lists empty the side ends on SID. Drawing can therefore
  // change the side.
  if (s.stage == kAptStageProcedure) {
    if (s.side == kProcedureSid && Count(a->sid_names) == 0) s.side = kProcedureStar;
    if (s.side == kProcedureStar && Count(a->star_names) == 0) s.side = kProcedureSid;
  }
  return SidShown() ? a->sid_names : a->star_names;
}

void Blank(int row) { PutText(row, kColumn, 0, "%-11s", " "); }

void PutEntry(int row, const NameList* list, int i) {
  const char* text = Item(list, i);
  if (text != nullptr) {
    // An eleven-cell entry, matching kWidth: a one-based number and the name cut to 8 characters,
    // e.g. index 0 "ABC1" gives " 1 ABC1    ".
    PutText(row, kColumn, 0, "%2d %-8.8s", i + 1, text);
  } else {
    Blank(row);
  }
}

// Putting list_row on a non-zero row is what makes AptSelectionActive true.
void ToListTop() {
  AptSelection& s = g_apt_selection;
  s.list_row = kFirstListRow;
  s.list_offset = 0;
  s.highlight_row = kFirstListRow;
}

// Forward ignores the knob while this flag is set. The highlight itself is drawn on the LOAD row
// instead of a list row.
void HighlightLoad() {
  g_apt_selection.load_highlighted = 1;
  ToListTop();
}

}  // namespace

// list_row 0 takes the cursor back to the ident field. The side is kept on purpose so it survives
// airport changes.
void AptSelectionReset() {
  AptSelection& s = g_apt_selection;
  s.stage = kAptStageProcedure;
  s.list_row = 0;
  s.highlight_row = 0;
  s.list_offset = 0;
  s.load_highlighted = 0;
  s.selected[0] = '\0';
}

bool AptSelectionActive() { return g_apt_selection.list_row != 0; }

bool DrawAptProcedures(const AirportRecord* a, bool cursor_label) {
  const AptSelection& s = g_apt_selection;
  // Only at the procedure stage does an airport without any SID or STAR get the message. Later
  // stages draw the narrowed list even when it is empty. Returning false keeps the ident on row 0.
  if (s.stage == kAptStageProcedure && Count(a->sid_names) == 0 && Count(a->star_names) == 0) {
    PutText(1, kColumn, 0, "NO SID/STAR");
    PutText(2, kColumn, 0, "FOR THIS   ");
    PutText(3, kColumn, 0, "AIRPORT    ");
    PutText(4, kColumn, 0, "IN DATABASE");
    Blank(5);
    return false;
  }
  const NameList* list = ShownList(a);
  const int n = Count(list);
  const bool confirm = s.stage == kAptStageConfirm;
  // In the confirm stage the list starts one row higher so "LOAD IN FPL" fits below it. This is
  // why the highlight is drawn at highlight_row - 1.
  const int top = confirm ? 1 : kFirstListRow;
  bool title = false;
  if (s.stage == kAptStageProcedure) {
    PutText(1, kColumn, 0, "%s", SidShown() ? "SELECT SID " : "SELECT STAR");
  } else {
    char text[kWidth + 8];
    // The title is the chosen name cut to 6 characters plus "-SID" or "-STAR", e.g. "ABCDEFGH" on
    // the STAR side gives "ABCDEF-STAR", 11 cells.
    std::snprintf(text, sizeof text, "%.*s%s", kTitleChars, s.selected, SidShown() ? "-SID" : "-STAR");
    PutText(0, kColumn, 0, "%-11.11s", text);
    title = true;
    if (s.stage == kAptStageRunway) PutText(1, kColumn, 0, "RUNWAY     ");
  }
  // Example with n = 6 and offset 1: rows show entries numbered 2, 3, 4, then the fourth row shows
  // entry 6.
  for (int k = 0; k < kEntriesFromOffset; ++k) PutEntry(top + k, list, s.list_offset + k);
  if (n >= 4) {
    PutEntry(top + kEntriesFromOffset, list, n - 1);
  } else {
    Blank(top + kEntriesFromOffset);
  }
  if (confirm) {
    // With fewer than four entries, LOAD goes on the row after the last entry. For n = 2 the
    // entries are on rows 1-2 and LOAD on row 3, and rows 4-5 are blanked.
    const int load_row = n < 4 ? n + 1 : kLastListRow;
    PutText(load_row, kColumn, 0, "LOAD IN FPL");
    if (s.load_highlighted) SetAttr(load_row, kColumn, kWidth, kAttrBlinkInverse);
    for (int row = load_row + 1; row <= kLastListRow; ++row) Blank(row);
  }
  // No list highlight while LOAD is highlighted, since LOAD carries the blink then.
  if (cursor_label && s.highlight_row > 0 && !s.load_highlighted) {
    SetAttr(s.highlight_row - (confirm ? 1 : 0), kColumn, kWidth, kAttrBlinkInverse);
  }
  return title;
}

bool AptSelectionEnter(const AirportRecord* a) {
  // Refuses a null airport or one with neither list, so the cursor stays in the ident field.
  if (a == nullptr || (Count(a->sid_names) == 0 && Count(a->star_names) == 0)) return false;
  AptSelectionReset();
  ToListTop();
  return true;
}

void AptSelectionForward(const AirportRecord* a) {
  AptSelection& s = g_apt_selection;
  if (a == nullptr || s.load_highlighted || PullScanOn()) return;
  const int c = Count(ShownList(a));
  // i is the entry under the cursor. last means the cursor is at or past the list's final entry.
  const int r = s.list_row, o = s.list_offset, i = o + r - kFirstListRow;
  const bool last = i >= c - 1;
  // Row 5 holds the last entry, so moving on is only possible in the confirm stage, onto LOAD.
  if (r == kLastListRow) {
    if (s.stage == kAptStageConfirm) HighlightLoad();
  } else if (r < kScrollRow && !last) {
    s.list_row = r + 1;
  } else if (r == kScrollRow && c == o + 4) {
    s.list_row = kLastListRow;
  } else if (!last) {
    s.list_offset = o + 1;
  } else if (s.stage == kAptStageConfirm) {
    HighlightLoad();
  }
  s.highlight_row = s.list_row;
}

void AptSelectionBack() {
  AptSelection& s = g_apt_selection;
  if (PullScanOn()) return;
  // On the first list row, Back scrolls toward the top. At offset 0 it stays, so Back never leaves
  // the list.
  if (s.list_row == kFirstListRow) {
    if (s.list_offset > 0) --s.list_offset;
  } else if (s.list_row > kFirstListRow) {
    --s.list_row;
  }
  s.highlight_row = s.list_row;
}

bool AptSelectionEnt(AirportRecord* a) {
  AptSelection& s = g_apt_selection;
  if (a == nullptr || !AptSelectionActive()) return false;
  const bool sid = SidShown();
  // Same row-to-entry mapping as Forward: list_offset + list_row - 2.
  const int i = s.list_offset + s.list_row - kFirstListRow;
  if (s.stage == kAptStageProcedure || s.stage == kAptStageRunway) {
    const char* text = Item(ShownList(a), i);
    if (text == nullptr) return false;  // an empty list: nothing to choose
    if (s.stage == kAptStageProcedure) {
      std::snprintf(s.selected, sizeof s.selected, "%s", text);
      sid ? SelectSid(a, s.selected) : SelectStar(a, s.selected);
      s.stage = kAptStageRunway;
    } else {
      char runway[kAptSelectedNameSize];
      const size_t prefix = sizeof kRunwayPrefix - 1;
      // A leading "RW" is dropped, e.g. "RW27L" gives "27L", before the runway is handed to the
      // point loader.
      std::snprintf(runway, sizeof runway, "%s",
                    std::strncmp(text, kRunwayPrefix, prefix) == 0 ? text + prefix : text);
      sid ? LoadSidPoints(a, s.selected, runway) : LoadStarPoints(a, s.selected, runway);
      s.stage = kAptStageConfirm;
    }
    ToListTop();
    // Each of the first two stages ends at the list top and returns false, because the selection
    // goes on.
    return false;
  }
  // In the confirm stage ENT only acts on LOAD. The result is true whether the plan took the
  // points or " FPL  FULL " was shown.
  if (!s.load_highlighted) return false;
  const Waypoint* points[kProcedurePointMax] = {};
  // Copies at most kProcedurePointMax points into the array passed to the plan loader.
  const int n = std::min(sid ? SidPointCount() : StarPointCount(), kProcedurePointMax);
  for (int k = 0; k < n; ++k) points[k] = sid ? SidPoint(k) : StarPoint(k);
  const ProcedureLoadResult result =
      LoadProcedureIntoFpl0(sid ? kProcedureSid : kProcedureStar, s.selected, points, n);
  if (result == kProcedurePlanFull) ShowStatusText(kPlanFullText);
  return true;
}
