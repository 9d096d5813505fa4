// The OTH 3 page (left window): the user waypoint list and deletion. Worker thread.
#pragma once

#include <cstdint>

#include "core/page_contract.h"

int OthPageHandler(int code);
// Accepted-codes mask: 0x10000 (left CRSR) with the cursor off; 0x1B080 with the cursor on.
extern uint32_t g_oth_page_mask;

// The OTH page's group entry (left window).
extern const PageGroup kOthPageGroup;
