// The SET pages, left-window group type 2, turned with the left inner knob:
//   SET 0 — "UPDATE PUBLISHED DB": rebuilds the database files from the scenery, only on the
//           ground and stopped; full-width, holding all controls while shown;
//   SET 1 — present position, ground speed and magnetic heading (display only);
//   SET 2 — the simulator's UTC date and time (display only);
//   SET 3 — nearest-airport criteria: minimum runway length 1000 ... 5000 ft in steps of 100
//           (handed to the nearest search), surface "HRD" (never changed).
//
// Takes: left CRSR, CLR, the left inner knob and ENT; with the SET 3 cursor on also the left outer
// knob. Answers kEventInitialise (power-up reset: SET 1, cursor off, 5000 ft) and kEventTick (draw
// the page). Other codes are answered unchanged.
//
// Reads: the aircraft state (on ground, ground speed, position, magnetic heading), the simulator
// clock, the root kept by the database screen. Writes: the back buffer, the layout mode, control
// capture, the status line's ENT prompt A, the nearest search's minimum runway length, and the
// database files (SET 0 rebuild; the database in memory is not reloaded).
//
// Worker thread.
#pragma once

#include <cstdint>

#include "core/page_contract.h"

int SetPageHandler(int code);

// Accepted-codes mask: left CRSR, CLR, the left inner knob and ENT; the left outer knob joins them
// while the SET 3 cursor is on. Worker thread.
extern uint32_t g_set_page_mask;

// True while SET 0 is shown: the mode line then blanks its centre.
bool SetPageWantsClearCentre();

// The SET page's current page number 0 ... 3 (tests, inspection).
int32_t SetPageNumber();

// The SET pages' group entry (left window); it takes the power-on reset.
extern const PageGroup kSetPageGroup;
