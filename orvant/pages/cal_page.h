// The CAL 4 page (left window): the descent angle calculator. Worker thread.
#pragma once

#include <cstdint>

#include "core/page_contract.h"

int CalPageHandler(int code);
// Accepted-codes mask: left CRSR with the cursor off; with the cursor on also both left knobs.
extern uint32_t g_cal_page_mask;

// The CAL page's group entry (left window).
extern const PageGroup kCalPageGroup;
