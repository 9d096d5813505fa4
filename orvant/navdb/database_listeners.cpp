// The pages that hold pointers into the database, in the order they hear of its release.
#include "navdb/database.h"

namespace {
DatabaseListenerFn g_listeners[kDatabaseListenerSlots];  // worker thread
}

void AddDatabaseListener(DatabaseListenerSlot slot, DatabaseListenerFn fn) {
  if (slot < 0 || slot >= kDatabaseListenerSlots) return;
  g_listeners[slot] = fn;
}

int NotifyDatabaseListener(DatabaseListenerSlot slot, KeyEvent event) {
  if (slot < 0 || slot >= kDatabaseListenerSlots || !g_listeners[slot]) return 0;
  return g_listeners[slot](event);
}
