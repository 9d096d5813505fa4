// The NavInterface object's life in the navigator: creation and registration at module
// initialisation, withdrawal at shutdown, the power rule that reads slots 6 and 7, and the
// refresh of the guidance slots in the operating state.
#pragma once

#include "runtime/nav_interface_class.h"

// Module initialisation, last step (simulator's thread): creates the object with its defaults
// (all zero, valid flags of slots 4, 6, 7 set) and registers it as "ORVANTINTERFACE" (type 38).
// When the object cannot be made nothing is registered.
void PublishInterface();

// Module shutdown, last step (simulator's thread, worker already ended): unregisters
// "ORVANTINTERFACE", then frees the object.
void WithdrawInterface();

// The object, or nullptr before PublishInterface / after WithdrawInterface or when it could not
// be made.
NavInterface* Interface();

// Worker thread: true when slot 6 (external power control) is 0 or slot 7 (power available)
// equals 1. Without an object the external control counts as off, so the knob decides alone.
bool PowerAvailable();

// Worker thread, last of the operating periodic step: copies readiness and, while a leg is
// active and the navigator ready, the guidance values into slots 0-5.
void RefreshInterface();
