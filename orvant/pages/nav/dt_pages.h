// The D/T pages (right window); the flight timer they show is guidance/flight_timer.h. Worker
// thread.
#pragma once

#include <cstdint>

#include "core/page_contract.h"

int DtPageHandler(int code);
// Accepted-codes mask: the right inner knob.
extern uint32_t g_dt_page_mask;
// The D/T page shown, 1..4.
int32_t DtPageNumber();

// The D/T pages' group entry (right window); it takes the power-on reset.
extern const PageGroup kDtPageGroup;
