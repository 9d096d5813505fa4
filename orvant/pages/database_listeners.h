// The pages that hold pointers into the database, and what they hear of it. A page registers its
// event function in its slot when it initialises; the database's news reach the pages through
// here:
// - released (UnloadDatabase): kEventPowerOff to every registered page, in slot order (NDB, VOR,
//   APT, INT, SUP, FPL, NAV);
// - loaded (LoadDatabase): kEventInitialise to the FPL page, then the APT page.
// Worker thread.
#pragma once

#include <cstdint>

#include "core/page_contract.h"

enum DatabaseListenerSlot : int32_t {
  kListenNdbPage = 0,
  kListenVorPage,
  kListenAptPage,
  kListenIntPage,
  kListenSupPage,
  kListenFplPage,
  kListenNavPage,
  kDatabaseListenerSlots
};
// Registers (or with nullptr removes) the page event function of one slot; a later call replaces
// the earlier one.
void AddDatabaseListener(DatabaseListenerSlot slot, PageHandler fn);
