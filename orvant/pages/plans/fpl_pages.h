// The FPL pages (left window): the editor of the 26 flight plans. Worker thread.
#pragma once

#include <cstdint>

#include "core/page_contract.h"

// Answers kPageConsumed for a code it used up (ENT and CLR then do not reach the right window).
int FplPageHandler(int code);
// Accepted-codes mask: ENT, CLR, left CRSR and the left inner knob; the left outer
// knob joins it while the cursor is on.
extern uint32_t g_fpl_page_mask;

// The FPL pages' group entry (left window).
extern const PageGroup kFplPageGroup;

// Ends an edit of FPL 0 on the FPL page (an open "DEL xxx?" prompt, an insertion being typed)
// before FPL 0 is replaced as a whole, so that no ENT acts on entries of the plan it replaced.
void EndFpl0Edit();

// The plan the page shows (0..25) and the plan entry drawn on a screen row (-1: none). The D/T
// companion column reads these.
int32_t FplShownPlan();
int32_t FplRowEntry(int row);
bool FplCursorOn();
// The plan entry under the cursor while the cursor is on and no ident is being typed; -1
// otherwise. The Direct-To page proposes its waypoint.
int32_t FplCursorEntry();
// While the FPL page waits for the user-waypoint page to create a waypoint for the ident typed
// into its line (no record had it): that ident (5 characters, blank-padded); nullptr otherwise.
// The page takes the waypoint only with kEventUserWaypointCreated while it waits.
const char* FplPendingUserIdent();
