// Initialisation and shutdown of the navigator module, called from the module's Linkage record
// on the simulator's thread. The simulator's tables (sim_tables.h) must be set before.
#pragma once

// In order: token variables; renderer cache reset; module heap; blank published screen and
// autopilot-heading output off; screen lock; key semaphore; queue lock and flight-plan import
// lock; worker thread; menu callback and the "RI Dodu" menu items; the NavInterface object.
void ModuleInitialise();

// In order: autopilot-heading output off; stop flag, wait for the worker; screen, queue and
// import locks deleted; semaphore closed; module heap destroyed; menu items 0xF003..0xF000
// removed and the menu callback unregistered; the NavInterface object withdrawn and freed.
void ModuleShutdown();
