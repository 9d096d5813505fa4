#include "runtime/plan_hand_over.h"

#include <atomic>
#include <cstring>

#include "core/page_services.h"
#include "guidance/sim_plan_import.h"
#include "platform/platform.h"
#include "runtime/import_lock.h"
#include "runtime/sim_tables.h"

namespace {
// Set on the simulator's thread, read and cleared on the worker. Atomic, so that the worker's
// look before taking the lock sees a whole value and, once it sees 1, the buffer written before.
std::atomic<int> g_pending{0};
}  // namespace

void ImportSimFlightPlan() {
  PANELS* p = PanelTable();
  if (p == nullptr || p->initialize_var_by_name == nullptr) return;
  MODULE_VAR var;
  std::memset(&var, 0, sizeof var);
  p->initialize_var_by_name(&var, kGpsDataName);
  plat::Lock* lock = ImportLock();
  if (lock != nullptr) plat::EnterLock(lock);
  if (FillImportBuffer(static_cast<const uint8_t*>(var.var_ptr)) > 0) RequestPlanHandOver();
  if (lock != nullptr) plat::LeaveLock(lock);
}

void RequestPlanHandOver() { g_pending.store(1, std::memory_order_release); }

void ApplyPlanHandOver() {
  if (g_pending.load(std::memory_order_acquire) == 0) return;
  plat::Lock* lock = ImportLock();
  if (lock != nullptr) plat::EnterLock(lock);
  // No ENT of an open FPL 0 edit may act on the plan that replaces it.
  NavigatorPages().plan_replaced();
  if (!ApplySimPlanImport(StepAircraft())) ShowStatusText("NOT WRITTEN");
  g_pending.store(0, std::memory_order_relaxed);
  if (lock != nullptr) plat::LeaveLock(lock);
}

void ClearPlanHandOver() { g_pending.store(0, std::memory_order_relaxed); }

bool PlanHandOverPending() { return g_pending.load(std::memory_order_relaxed) != 0; }
