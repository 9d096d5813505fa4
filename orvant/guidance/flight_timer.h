// The flight timer: the departure time and the time flown since, shown on D/T 4. Worker thread.
#pragma once

#include "core/aircraft_snapshot.h"
#include "core/sim_clock.h"

// Operating periodic step: runs at 30 knots or more (whole knots), stops and clears below.
void FlightTimerStep(const AircraftSnapshot& a);
void ResetFlightTimer();
// The departure UTC / the elapsed time (hour, minute, second); false while the timer is stopped.
bool FlightTimerDeparture(SimClock* out);
bool FlightTimerElapsed(SimClock* out);
