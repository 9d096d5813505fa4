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

// Worker thread, last of the operating periodic step. Slot 4 takes "GPS_N1_GOT"; while a leg is
// active and that value is non-zero, slots 5, 2, 3 take "GPS_N1_PU_DELTA", "GPS_N1_LBU",
// "GPS_N1_LBU_DIF" and slots 0, 1 the active leg's distance and bearing, each marked valid;
// otherwise those five slots are marked not valid and keep their values. Not called outside
// the operating state, so the object then keeps what the last refresh left.
void RefreshInterface();
