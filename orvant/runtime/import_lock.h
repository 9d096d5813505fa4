// The flight-plan import lock: guards the hand-over of a flight plan imported from the simulator
// (filled by the menu command on the simulator's thread, applied by the page dispatcher's tick on
// the worker).
#pragma once

namespace plat {
struct Lock;
}

// Module initialisation, with the queue lock, before the worker starts / shutdown (simulator's
// thread, worker not running).
bool CreateImportLock();
void DeleteImportLock();

// nullptr outside initialisation..shutdown.
plat::Lock* ImportLock();
