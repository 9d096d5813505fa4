// The page dispatcher: the Operating-state handler that routes control codes to the pages of the
// left and right windows, runs their periodic tick, and owns the overlays that belong to no
// single page (Direct-To key, MSG page, PULL SCAN, duplicate chooser, control capture, window
// arrangement, flight-plan hand-over). Worker thread unless said.
//
// Pages are reached through the group tables of page_groups.h: a code goes to a page only when
// code AND the page's accepted-codes mask is non-zero; otherwise the window's outer-knob step
// handles it. ENT and CLR go to the left page first and then, unless the left page is FPL or
// Direct-To and answers -1, to the right page as well.
#pragma once

#include <cstdint>

#include "core/page_services.h"
#include "navdb/records.h"

// Control codes and the pseudo-events kEventInitialise (entering Operating: reset, start-up
// page, left NAV, right APT) and kEventTick (tick of both visible pages, then the flight-plan
// hand-over and, with PULL SCAN on, the Direct-To scan list). Answers 0.
int Dispatch(int code);

// PULL SCAN state, 0 or 1. Read without a lock by the simulator's thread (the knob icon).
int PullScanState();

// Group selection and its queries (SelectLeftGroup, SelectRightGroup, LeftGroupType,
// RightGroupType, SetNavPage, NavPageNumber) and ResetPageDispatcher (Dispatch(kEventInitialise))
// are page services (core/page_services.h); the queries may be called from any thread (word-sized
// values written by the worker). So are CurrentRightWaypoint and ShowWaypointPage, which ask the
// right window's groups (PageGroup::current, PageGroup::show).

