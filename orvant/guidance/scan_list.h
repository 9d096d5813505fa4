// The PULL SCAN list of the Direct-To page: in plain Direct-To navigation the Direct-To waypoint
// first, then every FPL 0 waypoint in order; with a scan position. Worker thread.
#pragma once

#include <cstdint>

#include "guidance/flight_plan.h"

constexpr int kScanCapacity = kPlanEntryCapacity;

// Rebuilds the list when it no longer matches the navigation and FPL 0 (periodic step, PULL
// SCAN). The position then goes to the active waypoint's own place in the list (procedure
// headers are not in the list, so an FPL 0 index would point elsewhere) in flight-plan
// navigation, else to the first item.
void RefreshScanList();
// Power-on: an empty list.
void ResetScanList();
int ScanCount();
int ScanPosition();
// The item at the position, or nullptr for an empty list.
const FlightPlanEntry* ScanItem();
// Moves the position one item forward (+1) or back (-1), wrapping at both ends.
void StepScan(int step);
// The item at list index i, or nullptr outside 0..count-1 (the position is left as it is).
const FlightPlanEntry* ScanItemAt(int i);
