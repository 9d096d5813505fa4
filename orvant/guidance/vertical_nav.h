// Vertical navigation (NAV 4). Worker thread.
#pragma once

#include "core/aircraft_snapshot.h"

// Operating periodic step.
void VerticalNavStep(const AircraftSnapshot& a);
