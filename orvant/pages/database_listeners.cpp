/*
 * Keeps one page event function per slot and passes the database's news to them. Load news reaches
 * only the FPL slot and then the APT slot, as kEventInitialise. Any other news sends
 * kEventPowerOff to every filled slot, in slot order. Empty slots are skipped.
 */
#include "pages/database_listeners.h"

#include "core/key_event.h"
#include "navdb/database.h"

namespace {

PageHandler g_listeners[kDatabaseListenerSlots];  // worker thread

void Tell(DatabaseListenerSlot slot, int event) {
  if (g_listeners[slot] != nullptr) g_listeners[slot](event);
}

void HearDatabase(DatabaseNews news) {
  if (news == kDatabaseLoaded) {
    Tell(kListenFplPage, kEventInitialise);
    Tell(kListenAptPage, kEventInitialise);
    return;
  }
  for (int slot = 0; slot < kDatabaseListenerSlots; ++slot) {
    Tell(static_cast<DatabaseListenerSlot>(slot), kEventPowerOff);
  }
}

}  // namespace

void AddDatabaseListener(DatabaseListenerSlot slot, PageHandler fn) {
  // A slot outside the enum's range is ignored, and nothing is subscribed.
  if (slot < 0 || slot >= kDatabaseListenerSlots) return;
  g_listeners[slot] = fn;
  SubscribeDatabaseNews(HearDatabase);
}
