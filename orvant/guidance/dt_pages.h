// The D/T pages (right window) and the flight timer. Worker thread.
#pragma once

#include <cstdint>

#include "core/aircraft_snapshot.h"
#include "core/page_contract.h"
#include "core/sim_clock.h"

int DtPageHandler(int code);
// Accepted-codes mask: the right inner knob.
extern uint32_t g_dt_page_mask;
// The D/T page shown, 1..4.
int32_t DtPageNumber();

// Operating periodic step: runs at 30 knots or more (whole knots), stops and clears below.
void FlightTimerStep(const AircraftSnapshot& a);
void ResetFlightTimer();
// The departure UTC / the elapsed time (hour, minute, second); false while the timer is stopped.
bool FlightTimerDeparture(SimClock* out);
bool FlightTimerElapsed(SimClock* out);

// The D/T pages' group entry (right window); it takes the power-on reset.
extern const PageGroup kDtPageGroup;
