// The duplicate-waypoint chooser: a list over the left window from which the pilot picks one of
// several waypoints that share an ident. The FPL page or the Direct-To page fills the list and
// opens it; while it is open the dispatcher hands it every code. Worker thread.
//
// Codes: 8192 / 4096 (left outer knob) move the highlight forward / back, scrolling the four
// visible rows and wrapping at both ends; ENT picks the highlighted entry, CLR cancels. Both
// restore the covered screen and send kEventChooserClosed to the opener, which then reads
// ChooserResult. Everything else is ignored.
// Filling and opening it (ChooserClear, ChooserAddLine, ChooserCount, OpenChooser for kLeftFpl or
// kLeftDirectTo: saves the screen and draws the list with entry 0 highlighted) and ChooserResult
// are page services.
#pragma once

#include <cstdint>

#include "core/page_services.h"

bool ChooserActive();
// Entering Operating: the chooser is closed and its opener forgotten, with no kEventChooserClosed
// and no restore (the screen is about to be redrawn).
void ResetChooser();
// Hands a code to the open chooser; true when it has closed (after kEventChooserClosed went to
// the opener).
bool ChooserEvent(int code);

