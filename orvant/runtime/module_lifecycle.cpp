/*
 * Brings the navigator module up and down. ModuleInitialise creates the heap, locks, semaphore and
 * worker before it adds host menus and publishes the interface object. ModuleShutdown stops the
 * worker before it deletes what the worker uses. Menu work goes through the host menu table, and
 * any of that table's entries may be absent.
 */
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

// Arguments of the menu-callback registration and its withdrawal.
constexpr UINT32 kMenuCallbackKind = 8;
constexpr UINT32 kMenuCallbackFlags = 0x80050000u;
// Its address, not its value, is what registration and unregistration pass, so both calls must use
// this same variable.
int g_menu_context;  // module-owned; its address identifies the navigator to the host

void AddMenus() {
  HOST_MENU_TABLE* m = HostMenuTable();
  if (m == nullptr) return;
  // Each table entry is checked on its own. A host without callback registration still gets the
  // menu items, and one without add_menu_item gets none.
  if (m->register_menu_callback != nullptr)
    m->register_menu_callback(kMenuCallbackKind, MenuCommand, &g_menu_context, kMenuCallbackFlags);
  if (m->add_menu_item == nullptr) return;
  m->add_menu_item(0, kMenuTop, "RI Dodu");
  m->add_menu_item(kMenuTop, kMenuHideShow, "ORVANT Hide/Show");
  m->add_menu_item(kMenuTop, kMenuImportPlan, "ORVANT AFP->FPL0");
  m->add_menu_item(kMenuTop, kMenuApToggle, "ORVANT AP Toggle");
}

void RemoveMenus() {
  HOST_MENU_TABLE* m = HostMenuTable();
  if (m == nullptr) return;
  if (m->remove_menu_item != nullptr) {
    // Items are removed children first and the top item last, the reverse of the order they were
    // added.
    m->remove_menu_item(kMenuApToggle);
    m->remove_menu_item(kMenuImportPlan);
    m->remove_menu_item(kMenuHideShow);
    m->remove_menu_item(kMenuTop);
  }
  if (m->unregister_menu_callback != nullptr)
    m->unregister_menu_callback(kMenuCallbackKind, MenuCommand, &g_menu_context,
                                kMenuCallbackFlags);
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
  // The worker is stopped before the locks, semaphore and heap it uses are deleted.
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
