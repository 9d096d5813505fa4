// The page contract: what every page of the two windows exports and how the dispatcher talks
// to it.
//
// A page is an event function taking one KeyEvent value (a control code or a pseudo-event) and
// answering a PageAnswer, with an accepted-codes mask built from the named key codes: the
// dispatcher offers a control code to the page on view only when code AND mask is non-zero. The
// page keeps its mask up to date itself (for example, an outer knob joins it while a cursor is
// on). Each page file exports one PageGroup, naming its group type, its event function, its mask
// and the notices it takes; the dispatcher's tables (runtime/page_groups.cpp) list those entries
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
enum LeftGroupType : int32_t {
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
enum RightGroupType : int32_t {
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

struct PageGroup {
  int32_t type;         // LeftGroupType or RightGroupType
  PageHandler handler;  // nullptr: the group has no page (codes are not offered)
  uint32_t* mask;       // the page's accepted-codes mask, kept up to date by the page
  uint32_t notices = kNoticeNone;  // PageNotice bits
};

constexpr int kGroupsPerWindow = 8;
// The left outer knob cycles through the first six left groups only; Direct-To and MSG are
// reached through their keys.
constexpr int kLeftKnobGroups = 6;
