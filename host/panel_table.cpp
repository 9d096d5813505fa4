/*
 * Builds the two function tables the host hands out, panel services and host menu, as static
 * tables of host entry points. Most entries read or change the shared simulator state from Sim():
 * hidden panel windows, key events, token overrides, aircraft variables, menu items and callbacks.
 * Element-list, named-variable and by-name entries forward to host functions elsewhere. Token
 * reads run under HostWorkPrecision, so that only module code follows the 24-bit option.
 */
#include "panel_table.h"

#include <algorithm>

#include "elements.h"
#include "fpu_mode.h"
#include "sim_state.h"
#include "traffic_service.h"
#include "variables.h"

namespace host {
namespace {

// ---------------------------------------------------------------- panel windows and key events

BOOL32 FSAPI IsPanelWindowVisible(UINT32 panel_id) {
  const auto& hidden = Sim().hidden_windows;
  // A panel counts as visible unless its id is in the hidden list.
  return std::find(hidden.begin(), hidden.end(), panel_id) == hidden.end() ? 1 : 0;
}

BOOL32 FSAPI PanelWindowToggle(UINT32 panel_id) {
  auto& hidden = Sim().hidden_windows;
  auto it = std::find(hidden.begin(), hidden.end(), panel_id);
  // Each toggle flips the id between hidden and shown; the result is always 1.
  if (it == hidden.end())
    hidden.push_back(panel_id);
  else
    hidden.erase(it);
  return 1;
}

UINT32 FSAPI TriggerKeyEvent(ID event_id, UINT32 value) {
  SimState& sim = Sim();
  // Every event is recorded; a heading-set event also becomes the autopilot heading that the
  // flight log writes.
  sim.events.push_back({event_id, value});
  if (event_id == KEY_AP_HEADING_SET) {
    sim.aircraft.have_autopilot_heading = true;
    sim.aircraft.autopilot_heading_mag = static_cast<double>(value);
  }
  return 0;
}

// ---------------------------------------------------------------- token variables

// A token's value: the script's override, else the aircraft's.
double Token(uint32_t id) {
  const auto& overrides = Sim().tokens;
  auto it = overrides.find(id);
  // E.g. with an override of 3.5 for an id, that value is returned whatever the aircraft holds.
  return it != overrides.end() ? it->second : TokenValue(Sim().aircraft, id, Sim().now_ms);
}

void FSAPI InitializeVar(MODULE_VAR* v) {
  if (v == nullptr) return;
  HostWorkPrecision precision;
  v->var_type = TYPE_FLOAT64;
  v->var_value.n = Token(v->id);
  // Old and new start equal, so the first lookup sees no change from initialization.
  v->var_old = v->var_value;
}

void FSAPI LookupVar(MODULE_VAR* v) {
  if (v == nullptr) return;
  HostWorkPrecision precision;
  // The previous value is kept before reading the new one, so a module can compare the two.
  v->var_old = v->var_value;
  v->var_type = TYPE_FLOAT64;
  v->var_value.n = Token(v->id);
}

FLOAT64 FSAPI AircraftVarget(SINT32 simvar, SINT32, SINT32) {
  const auto& vars = Sim().aircraft_vars;
  auto it = vars.find(simvar);
  // Unknown variables read as 0.
  return it != vars.end() ? it->second : 0;
}
SINT32 FSAPI GetUnitsEnum(const char*) { return 0; }
// Every name maps to -1, and units always to 0.
SINT32 FSAPI GetAircraftVarEnum(const char*) { return -1; }

// ---------------------------------------------------------------- variables by name

void FSAPI RegisterVarByNameEntry(PVOID var, UINT32 type, const char* name) {
  RegisterVarByName(var, type, name);
}

void FSAPI InitializeVarByName(MODULE_VAR* v, const char* name) {
  if (v == nullptr) return;
  void* storage = nullptr;
  uint32_t type = VAR_TYPE_NONE;
  // An unknown name leaves the variable with no storage and no type.
  if (!FindVarByName(name, &storage, &type)) {
    v->var_ptr = nullptr;
    v->var_type = VAR_TYPE_NONE;
    return;
  }
  v->var_ptr = storage;
  v->var_type = type;
  // A pointer-typed variable also gets the storage address as its value, which is how a module
  // reaches a block such as the GPS plan.
  if (type == TYPE_PVOID) v->var_value.p = storage;
}

void FSAPI UnregisterVarByNameEntry(const char* name) { UnregisterVarByName(name); }
void FSAPI UnregisterAllNamedVars() { UnregisterAllVarsByName(); }

SINT32 FSAPI CheckNamedVariableEntry(const char* name) { return CheckNamedVariable(name); }
SINT32 FSAPI RegisterNamedVariableEntry(const char* name) { return RegisterNamedVariable(name); }
FLOAT64 FSAPI GetNamedVariableEntry(SINT32 id) { return GetNamedVariable(id); }
void FSAPI SetNamedVariableEntry(SINT32 id, FLOAT64 value) { SetNamedVariable(id, value); }
const char* FSAPI NamedVariableNameEntry(SINT32 id) { return NamedVariableName(id); }

// ---------------------------------------------------------------- menus

BOOL32 FSAPI AddMenuItem(UINT32 parent_id, UINT32 item_id, const char* caption) {
  auto& items = Sim().menu_items;
  for (const MenuItem& m : items)
    if (m.item_id == item_id) return 0;
  items.push_back({parent_id, item_id, caption != nullptr ? caption : ""});
  return 1;
}

BOOL32 FSAPI RemoveMenuItem(UINT32 item_id) {
  auto& items = Sim().menu_items;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].item_id == item_id) {
      // Only the first item with the id is removed; 0 when none has it.
      items.erase(items.begin() + static_cast<long>(i));
      return 1;
    }
  }
  return 0;
}

BOOL32 FSAPI RegisterMenuCallback(UINT32 kind, MENU_CALLBACK cb, PVOID ctx, UINT32 flags) {
  // A null callback is refused; identical registrations are all kept.
  if (cb == nullptr) return 0;
  Sim().menu_callbacks.push_back({kind, cb, ctx, flags});
  return 1;
}

BOOL32 FSAPI UnregisterMenuCallback(UINT32 kind, MENU_CALLBACK cb, PVOID ctx, UINT32 flags) {
  auto& cbs = Sim().menu_callbacks;
  for (size_t i = 0; i < cbs.size(); ++i) {
    const MenuCallbackRecord& r = cbs[i];
    // Removal needs all four values to match, and removes only the first such record.
    if (r.kind == kind && r.callback == cb && r.context == ctx && r.flags == flags) {
      cbs.erase(cbs.begin() + static_cast<long>(i));
      return 1;
    }
  }
  return 0;
}

PANELS MakePanels() {
  // Value-initialized, so any member not set below stays zero.
  PANELS p{};
  p.module_id = IMPORT_ID_PANELS;
  p.version = MODULE_VERSION_FS9;
  p.is_panel_window_visible_ident = IsPanelWindowVisible;
  p.element_list_query = ElementListQuery;
  p.element_list_install = ElementListInstall;
  p.element_list_initialize = ElementListInitialize;
  p.element_list_update = ElementListUpdate;
  p.element_list_generate = ElementListGenerate;
  p.element_list_plot = ElementListPlot;
  p.element_list_erase = ElementListErase;
  p.element_list_kill = ElementListKill;
  p.panel_window_toggle = PanelWindowToggle;
  p.trigger_key_event = TriggerKeyEvent;
  p.register_var_by_name = RegisterVarByNameEntry;
  p.initialize_var = InitializeVar;
  p.initialize_var_by_name = InitializeVarByName;
  p.lookup_var = LookupVar;
  p.unregister_var_by_name = UnregisterVarByNameEntry;
  p.unregister_all_named_vars = UnregisterAllNamedVars;
  p.check_named_variable = CheckNamedVariableEntry;
  p.register_named_variable = RegisterNamedVariableEntry;
  p.get_named_variable_value = GetNamedVariableEntry;
  p.set_named_variable_value = SetNamedVariableEntry;
  p.get_name_of_named_variable = NamedVariableNameEntry;
  p.get_units_enum = GetUnitsEnum;
  p.get_aircraft_var_enum = GetAircraftVarEnum;
  p.aircraft_varget = AircraftVarget;
  p.panel_get_registered_c_callback = RegisteredCallback;
  return p;
}

// Built once at static initialization; PanelTable hands out its address.
PANELS g_panels = MakePanels();

// The initializer follows the member order of HOST_MENU_TABLE.
HOST_MENU_TABLE g_menu = {IMPORT_ID_HOST_MENU, MODULE_VERSION_FS9,    AddMenuItem,
                          RemoveMenuItem,      RegisterMenuCallback, UnregisterMenuCallback};

}  // namespace

PANELS* PanelTable() { return &g_panels; }
HOST_MENU_TABLE* HostMenuTable() { return &g_menu; }

}  // namespace host
