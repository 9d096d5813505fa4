// The page groups of the two windows, in outer-knob order, each with its page's event function
// and accepted-codes mask (core/page_contract.h). The dispatcher reaches every page through these
// tables, so a test can put small pages of its own in their place. They start out holding the
// navigator's own pages (NavigatorPages(), core/page_contract.h).
//
// Worker thread only.
#pragma once

#include <cstdint>

#include "core/page_contract.h"

// Left: MOD, FPL, NAV, CAL, SET, OTH, Direct-To, MSG.
// Right: ACT, D/T, NAV, APT, VOR, NDB, INT, SUP.
extern PageGroup g_left_groups[kGroupsPerWindow];
extern PageGroup g_right_groups[kGroupsPerWindow];

// Puts the navigator's own pages back into both tables.
void ResetPageGroups();

// Sends a notice's event (kEventInitialise for kNoticePowerOn, kEventPowerOff for
// kNoticePowerOff) to every page that asks for it: the left table, then the right, in order.
void NotifyPages(PageNotice notice);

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

// The right group's page covers its own cursor mark now (PageGroup::covers_cursor).
bool RightCoversCursor(int32_t type);
