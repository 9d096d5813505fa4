// The OTH 3 page (left window): the user waypoint list and deletion. Worker thread.
#pragma once

#include <cstdint>

#include "core/page_contract.h"

int OthPageHandler(int code);
// Accepted-codes mask: left CRSR with the cursor off; with the cursor on also ENT, CLR and the
// left outer knob.
extern uint32_t g_oth_page_mask;

// The OTH page's group entry (left window).
extern const PageGroup kOthPageGroup;
