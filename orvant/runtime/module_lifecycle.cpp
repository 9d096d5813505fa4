#include "runtime/module_lifecycle.h"

#include "display/renderer.h"
#include "display/screen_buffer.h"
#include "navdb/database.h"
#include "core/device_state.h"
#include "runtime/event_loop.h"
#include "runtime/import_lock.h"
#include "runtime/key_queue.h"
#include "runtime/module_heap.h"
#include "runtime/nav_interface.h"
#include "runtime/sim_link.h"
#include "runtime/sim_tables.h"

namespace {

int g_menu_context;  // module-owned; its address identifies the navigator to the host

void AddMenus() {
  MenuRegisterCallback(MenuCommand, &g_menu_context);
  MenuAddItem(0, kMenuTop, "RI Dodu");
  MenuAddItem(kMenuTop, kMenuHideShow, "ORVANT Hide/Show");
  MenuAddItem(kMenuTop, kMenuImportPlan, "ORVANT AFP->FPL0");
  MenuAddItem(kMenuTop, kMenuApToggle, "ORVANT AP Toggle");
}

void RemoveMenus() {
  MenuRemoveItem(kMenuApToggle);
  MenuRemoveItem(kMenuImportPlan);
  MenuRemoveItem(kMenuHideShow);
  MenuRemoveItem(kMenuTop);
  MenuUnregisterCallback(MenuCommand, &g_menu_context);
}

}  // namespace

void ModuleInitialise() {
  RegisterTokenVariables();
  ResetRendererCache();
  CreateModuleHeap();
  SetDatabaseHeap(ModuleHeap());
  BlankPublishedBuffer();
  Device().ap_heading_output.store(0, std::memory_order_relaxed);
  CreateScreenLock();
  CreateKeySemaphore();
  CreateKeyQueueLock();
  CreateImportLock();
  StartWorker();
  AddMenus();
  PublishInterface();
}

void ModuleShutdown() {
  Device().ap_heading_output.store(0, std::memory_order_relaxed);
  StopWorker();
  DeleteScreenLock();
  DeleteKeyQueueLock();
  DeleteImportLock();
  CloseKeySemaphore();
  DestroyModuleHeap();
  SetDatabaseHeap(nullptr);
  ReleaseRendererObjects();
  RemoveMenus();
  WithdrawInterface();
}
