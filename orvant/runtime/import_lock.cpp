/*
 * Creates the single import lock once and hands it out; a second create keeps the existing lock.
 */
#include "runtime/import_lock.h"

#include "platform/platform.h"

namespace {
plat::Lock* g_import_lock = nullptr;
}  // namespace

bool CreateImportLock() {
  if (g_import_lock == nullptr) g_import_lock = plat::CreateLock();
  return g_import_lock != nullptr;
}

void DeleteImportLock() {
  plat::DeleteLock(g_import_lock);
  g_import_lock = nullptr;
}

plat::Lock* ImportLock() { return g_import_lock; }
