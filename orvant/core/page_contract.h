// The page contract: what every page of the two windows exports and how the dispatcher talks
// to it.
//
// A page is an event function taking one KeyEvent value (a control code or a pseudo-event) and
// answering a PageAnswer, with an accepted-codes mask built from the named key codes: the
// dispatcher offers a control code to the page on view only when code AND mask is non-zero. The
// page keeps its mask up to date itself (for example, an outer knob joins it while a cursor is
// on). Each page file exports one PageGroup, naming its group type, its event function, its mask
// and the notices it takes; the page table (pages/page_table.cpp) lists those entries
// in outer-knob order, one line each. Pages reach the rest of the navigator only through
// core/page_services.h.
//
// Worker thread.
#pragma once

#include <cstdint>

#include "core/key_event.h"

// A page's event function.
using PageHandler = int (*)(int code);

// What a page answers to the dispatcher. Pages whose answers mean nothing to the dispatcher
// answer kPageDone (or, as the SET pages do, the code they were given).
enum PageAnswer : int32_t {
  kPageDone = 0,
  // FPL and Direct-To: the code is used up; ENT and CLR then do not go on to the right page.
  kPageConsumed = -1,
  // MSG: the MSG key found no message left; the dispatcher closes the page.
  kPageNothingLeft = 1,
};

// Left-window group types (the values the page files and the dispatcher share).
enum LeftGroup : int32_t {
  kLeftNav = 0,
  kLeftFpl = 1,
  kLeftSet = 2,
  kLeftOth = 3,
  kLeftMod = 4,
  kLeftCal = 8,
  kLeftDirectTo = 1000,
  kLeftMsg = 1001,
};

// Right-window group types.
enum RightGroup : int32_t {
  kRightNav = 0,
  kRightNdb = 1,
  kRightVor = 2,
  kRightApt = 3,
  kRightInt = 4,
  kRightSup = 5,
  kRightDt = 6,
  kRightAct = 7,
};

// Which window's table a page belongs to.
enum PageWindow : int32_t { kWindowLeft = 0, kWindowRight = 1 };

// Device-wide notices the event loop sends to the pages that ask for them, in table order.
enum PageNotice : uint32_t {
  kNoticeNone = 0,
  kNoticePowerOn = 1u << 0,   // kEventInitialise when the device is switched on
  kNoticePowerOff = 1u << 1,  // kEventPowerOff when it is switched off
};

// Sent to a right waypoint page (NDB, VOR, APT, INT) when SET 0 lets go of the whole screen: a
// page with its cursor on draws itself again (the tick does not while an ident is being typed).
// Not a control code.
constexpr int kWptRedrawNotice = 0x8880001;

struct Waypoint;
// A waypoint on view and its kind (0 NDB, 1 VOR, 2 APT, 3 INT, 4 SUP); record nullptr: none.
struct WaypointRef {
  const Waypoint* record;
  int32_t kind;
};

struct PageGroup {
  int32_t type;         // a LeftGroup or a RightGroup
  PageHandler handler;  // nullptr: the group has no page (codes are not offered)
  uint32_t* mask;       // the page's accepted-codes mask, kept up to date by the page
  uint32_t notices = kNoticeNone;  // PageNotice bits
  // Right pages that show a waypoint (NDB, VOR, APT, INT, SUP; ACT the one chosen there): the
  // waypoint on view. nullptr: the page shows none.
  WaypointRef (*current)() = nullptr;
  // Waypoint pages: draws ref's waypoint in the right window with the page's label when ref is of
  // the page's kind, and answers whether it did. No publish.
  bool (*show)(WaypointRef ref) = nullptr;
  // True while the page covers its own cursor mark (the SUP page's reference preview): the
  // mark check leaves the window alone then.
  bool (*covers_cursor)() = nullptr;
};

constexpr int kGroupsPerWindow = 8;
// The left outer knob cycles through the first six left groups only; Direct-To and MSG are
// reached through their keys.
constexpr int kLeftKnobGroups = 6;

// The navigator's screens, as the pages hand them to the runtime: the page groups of both windows
// in outer-knob order, the screens of the device states before Operating, and the few moments
// at which the runtime tells the pages something outside the page table's events. The runtime
// reaches every page through this table and knows none by name. Every entry is set.
struct PageTable {
  // Left: MOD, FPL, NAV, CAL, SET, OTH, Direct-To, MSG. Right: ACT, D/T, NAV, APT, VOR, NDB, INT,
  // SUP.
  const PageGroup* left[kGroupsPerWindow];
  const PageGroup* right[kGroupsPerWindow];
  // Power check, when the device is switched on: the fixed warm-up screen, published.
  void (*show_warm_up)();
  // End of the warm-up: composes the self-test page and initialises its handler (no publish).
  void (*show_self_test)();
  // Control codes in the SelfTest and DatabaseUpdate device states.
  PageHandler self_test;
  PageHandler database_update;
  // Power-on, after the pages' kNoticePowerOn: the pages that hold database records without a
  // power-on reset of their own start listening to the database.
  void (*power_on)();
  // The window arrangement: both windows on NAV 5 or NAV 1 (one picture: the map cursors go
  // off), or the two windows apart again (the map's range goes back to the range table).
  void (*combined_layout)();
  void (*split_layout)();
  // The right window draws the runway diagram (APT 4) over its text.
  bool (*runway_diagram_shown)();
  // SET 0 clears the mode line's centre while the SET group is on view.
  bool (*set_clears_status_centre)();
  // A flight plan from the simulator is about to replace FPL 0: an open FPL 0 edit ends first.
  void (*plan_replaced)();
};

// The navigator's own pages (pages/page_table.cpp).
const PageTable& NavigatorPages();
