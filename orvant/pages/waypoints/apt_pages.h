// The APT pages 1-7 (right window). Worker thread unless said.
#pragma once

#include <cstdint>

#include "core/page_contract.h"

#include "navdb/records.h"

int AptPageHandler(int code);
// Accepted-codes mask: browsing (right CRSR, PULL SCAN, right inner knob) whenever the cursor is
// off; entry adds the right outer knob; APT selection adds ENT while a SID or STAR is chosen on
// APT 7.
extern uint32_t g_apt_page_mask;

// The airport shown (nullptr: none).
const AirportRecord* AptPageCurrent();

// Draw an airport on a given page and sub-page with a label, then restore the page's own page
// and sub-page. No publish.
void AptPageDrawAt(const AirportRecord* airport, int page, int sub_page, const char* label);

// True while APT 3 shows its runway diagram (sub-page 1, not in nearest mode) for an airport
// with runways. Written on the worker; read by the renderer on the simulator's thread without a
// lock (word-sized state).
bool AptRunwayDiagramShown();

// The APT pages' group entry (right window).
extern const PageGroup kAptPageGroup;
