// The D/T pages (right window) and the flight timer. Worker thread.
#pragma once

#include <cstdint>

#include "core/aircraft_snapshot.h"
#include "core/page_contract.h"

int DtPageHandler(int code);
// Accepted-codes mask: the right inner knob.
extern uint32_t g_dt_page_mask;
// Operating periodic step.
void FlightTimerStep(const AircraftSnapshot& a);

// The D/T pages' group entry (right window); it takes the power-on reset.
extern const PageGroup kDtPageGroup;
