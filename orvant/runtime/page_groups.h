// The page groups of the two windows, in outer-knob order, each with its page's event function
// and accepted-codes mask. The dispatcher reaches every page through these tables, so a test can
// put small pages of its own in their place.
//
// Worker thread only.
#pragma once

#include <cstdint>

#include "runtime/key_event.h"

// Left-window group types.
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

constexpr int kGroupsPerWindow = 8;
// The left outer knob cycles through the first six left groups only; Direct-To and MSG are
// reached through their keys.
constexpr int kLeftKnobGroups = 6;

struct PageGroup {
  int32_t type;
  PageHandler handler;  // nullptr: the group has no page (codes are not offered)
  uint32_t* mask;       // the page's accepted-codes mask, kept up to date by the page
};

// Left: MOD, FPL, NAV, CAL, SET, OTH, Direct-To, MSG.
// Right: ACT, D/T, NAV, APT, VOR, NDB, INT, SUP.
extern PageGroup g_left_groups[kGroupsPerWindow];
extern PageGroup g_right_groups[kGroupsPerWindow];

// Puts the navigator's own pages back into both tables.
void ResetPageGroups();

// Index of a group type in a window's table, or -1.
int LeftGroupIndex(int32_t type);
int RightGroupIndex(int32_t type);

// Sends a code to the page of a group type without looking at its mask; answers the page's
// value, or 0 when the type has no page.
int SendToLeft(int32_t type, int code);
int SendToRight(int32_t type, int code);

// code AND mask of the group's page is non-zero.
bool LeftAccepts(int32_t type, int code);
bool RightAccepts(int32_t type, int code);
