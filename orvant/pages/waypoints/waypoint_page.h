// The waypoint page family of the right window (NDB, VOR, APT, INT, SUP): one event machine that
// every member runs with its own state and kind description. It chooses the waypoint shown by
// browsing the kind in database order with PULL SCAN, by browsing the nine nearest (NR 1-9, in
// front of the first record), by typing the ident with the cursor (a lookup after every change)
// and, when several records share the ident, by stepping through them nearest first.
//
// Worker thread; each member keeps one module-level WaypointPageState.
#pragma once

#include <cstdint>

#include "core/page_contract.h"
#include "navdb/records.h"

// Accepted-codes masks of the family.
constexpr uint32_t kWptMaskIdle = kKeyRightCursor | kKeyPullScan;
constexpr uint32_t kWptMaskBrowsing = kWptMaskIdle | kRightInnerKnob;
constexpr uint32_t kWptMaskEntry = kWptMaskBrowsing | kRightOuterKnob;

constexpr int kWptIdentColumn = 13;      // first cell of the ident field on row 0
constexpr int kWptMarkerColumn = 12;     // blank or the active-waypoint marker
constexpr int kWptLabelColumn = 18;      // the 5-character label on row 6
constexpr int kWptNearestColumn = 19;    // "NR n" on row 0 of the nearest form
constexpr int kWptNearestPositions = 9;  // NR 1 .. NR 9
// The duplicate list keeps the nearest this many records of one ident.
constexpr int kWptDuplicateKeep = 99;

constexpr const char* kCrsrLabel = "CRSR ";

// kWptRedrawNotice (core/page_contract.h): the screen under the page on view was cleared (a
// full-width left page gave it back); a page with its cursor on redraws itself, which the tick
// does not do while an ident is being typed.

// What distinguishes one member of the family.
struct WaypointPageKind {
  WaypointKind kind;
  RightGroup group;  // the page's group in the right window
  const char* label;       // "NDB  " ...
  const char* empty_text;  // "NO NDB WPTS" ...
  int ident_width;         // 3, 4 or 5
  bool has_nearest;        // NDB, VOR, APT
  uint32_t idle_mask;      // the mask with the cursor off and scan off
  // The ordinary form (record or nullptr: CREATE NEW) and the nearest form (record or nullptr:
  // the empty nearest form) of position 0..8, each with the label. No publish.
  void (*draw)(const Waypoint* w, const char* label);
  void (*draw_nearest)(const Waypoint* w, int position, const char* label);
  // APT: the inner knob with the cursor and scan off (turns the pages), and the call made
  // whenever a waypoint becomes current (loads its procedure names, recomputes the sub-page).
  // nullptr: not taken / nothing.
  void (*turn)(int code) = nullptr;
  void (*became_current)(const Waypoint* w) = nullptr;
};

struct WaypointPageState {
  const Waypoint* current;  // nullptr: the CREATE NEW page
  int32_t current_index;    // local index of current; -1 past the end of the nearest list
  int32_t nearest_mode;
  int32_t nearest_position;  // 0..8
  int32_t cursor_on;
  int32_t cursor_row, cursor_column;
  int32_t duplicate_count;
  int32_t duplicate_active;
  int32_t duplicate_position;
  int32_t duplicates[kWptDuplicateKeep];  // local indexes, nearest first
  uint32_t* mask;
};

// Runs one event (KeyEvent code or pseudo-event) on a member; answers 0.
int WaypointPageEvent(const WaypointPageKind& k, WaypointPageState* s, int code);

// The record of a kind by local index; for kSupplemental a negative local -1 - k is user slot k.
const Waypoint* WaypointAtLocal(WaypointKind kind, int32_t local);
// Two records are the same waypoint (the rule of their kind).
bool SameWaypoint(WaypointKind kind, const Waypoint* a, const Waypoint* b);

// ---------------------------------------------------------------- shared drawing

// Row 4 latitude "N 55°45.50'" and row 5 longitude "E037°30.00'" (whole degrees without sign).
void PutLatLonRows(double lat, double lon);
// Rows 1 and 2: the name's first 11 characters, then characters 12-22 (or blanks).
void PutNameRows(const char* name);
// The active-waypoint marker at row 0, column 12 when w is the active leg's "to" waypoint
// (blinking during the waypoint alert), then the label at row 6, column 18.
void PutMarkerAndLabel(const Waypoint* w, const char* label);
// The CREATE NEW page with the label.
void DrawCreateNew(const char* label);
// Rows 4 and 5 of the nearest form for a nearest-list entry (bearing TO/FR, distance). "TO"
// when the bearing lies within 90 degrees of the aircraft's magnetic track (by_heading: its
// magnetic heading, as the APT page has it).
void PutNearestBearingRows(const NearestEntry& e, bool by_heading = false);
// Rows 4 and 5 of the nearest form without an entry.
void PutNearestEmptyBearingRows();
// The nearest list of a kind (NDB, VOR, airport), else nullptr; count capped at nine.
const NearestList* NearestListOf(WaypointKind kind);
int NearestCount(WaypointKind kind);
