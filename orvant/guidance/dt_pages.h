// The D/T pages (right window) and the flight timer. Worker thread.
#pragma once

#include <cstdint>

int DtPageHandler(int code);
// Accepted-codes mask: the right inner knob (0x60).
extern uint32_t g_dt_page_mask;
// Operating periodic step.
void FlightTimerStep();
