/*
 * Keeps the simulator's panel and menu tables in file-scope pointers and wraps the menu table's
 * calls. SetSimulatorTables only stores the pointers and does not own the tables. Each Menu call
 * returns 0 without calling through when its table or its entry is null.
 */
#include "runtime/sim_tables.h"

namespace {
PANELS* g_panels = nullptr;
HOST_MENU_TABLE* g_host_menu = nullptr;

// Arguments of the menu-callback registration and its withdrawal.
constexpr UINT32 kMenuCallbackKind = 8;
// Registration and withdrawal pass the same kind and flags.
constexpr UINT32 kMenuCallbackFlags = 0x80050000u;
}  // namespace

void SetSimulatorTables(PANELS* panels, HOST_MENU_TABLE* host_menu) {
  g_panels = panels;
  g_host_menu = host_menu;
}

// Can be null, so every caller checks before use.
PANELS* PanelTable() { return g_panels; }

// A 0 result covers both a missing table and a 0 returned by the simulator itself.
BOOL32 MenuAddItem(UINT32 parent_id, UINT32 item_id, const char* caption) {
  if (g_host_menu == nullptr || g_host_menu->add_menu_item == nullptr) return 0;
  return g_host_menu->add_menu_item(parent_id, item_id, caption);
}

BOOL32 MenuRemoveItem(UINT32 item_id) {
  if (g_host_menu == nullptr || g_host_menu->remove_menu_item == nullptr) return 0;
  return g_host_menu->remove_menu_item(item_id);
}

BOOL32 MenuRegisterCallback(MENU_CALLBACK callback, PVOID context) {
  if (g_host_menu == nullptr || g_host_menu->register_menu_callback == nullptr) return 0;
  return g_host_menu->register_menu_callback(kMenuCallbackKind, callback, context,
                                             kMenuCallbackFlags);
}

BOOL32 MenuUnregisterCallback(MENU_CALLBACK callback, PVOID context) {
  if (g_host_menu == nullptr || g_host_menu->unregister_menu_callback == nullptr) return 0;
  return g_host_menu->unregister_menu_callback(kMenuCallbackKind, callback, context,
                                               kMenuCallbackFlags);
}
