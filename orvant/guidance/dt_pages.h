// The D/T pages (right window) and the flight timer. Worker thread.
#pragma once

int DtPageHandler(int code);
// Operating periodic step.
void FlightTimerStep();
