/*
 * Backs the fake panel table with one process-wide Simulator record. Token variables are read from
 * its tokens map, by-name variables from its registered map, and named variables from parallel
 * name and value vectors whose index is the id. Key events are appended to a list. Several entries
 * append a log line before acting, so tests can check which calls were made and in what order.
 * Reset replaces the record and returns the same static table each time. Named and SetNamed reach
 * the named variables without adding log lines.
 */
#include "fake_panels.h"

namespace fake {
namespace {

Simulator g_sim;

void FSAPI InitializeVar(MODULE_VAR* v) {
  g_sim.log.push_back("init " + std::to_string(v->id));
  v->var_type = TYPE_FLOAT64;
  // An unset token reads 0.0, and the type is always set to float64.
  v->var_value.n = g_sim.tokens.count(v->id) ? g_sim.tokens[v->id] : 0.0;
}
void FSAPI LookupVar(MODULE_VAR* v) {
  g_sim.log.push_back("lookup " + std::to_string(v->id));
  // The previous value is kept in var_old before the new reading replaces it.
  v->var_old = v->var_value;
  v->var_value.n = g_sim.tokens.count(v->id) ? g_sim.tokens[v->id] : 0.0;
}
void FSAPI RegisterVarByName(PVOID var, UINT32 type, const char* name) {
  g_sim.log.push_back("reg " + std::string(name) + " " + std::to_string(type));
  g_sim.registered[name] = {var, type};
}
void FSAPI UnregisterVarByName(const char* name) {
  g_sim.log.push_back("unreg " + std::string(name));
  g_sim.registered.erase(name);
}
void FSAPI InitializeVarByName(MODULE_VAR* v, const char* name) {
  auto it = g_sim.registered.find(name);
  if (it == g_sim.registered.end()) return;  // left as the caller made it
  v->var_ptr = it->second.storage;
  v->var_type = it->second.type;
}
SINT32 FSAPI CheckNamed(const char* name) {
  for (size_t i = 0; i < g_sim.named_names.size(); ++i)
    if (g_sim.named_names[i] == name) return static_cast<SINT32>(i);
  return -1;
}
// A name already held keeps its id, so each name has exactly one. A new name gets the vector size
// before the push: the first is 0, the next 1.
SINT32 FSAPI RegisterNamed(const char* name) {
  SINT32 id = CheckNamed(name);
  if (id >= 0) return id;
  g_sim.named_names.push_back(name);
  g_sim.named_values.push_back(0.0);
  return static_cast<SINT32>(g_sim.named_names.size() - 1);
}
FLOAT64 FSAPI GetNamed(SINT32 id) {
  if (id < 0 || static_cast<size_t>(id) >= g_sim.named_values.size()) {
    // The simulator's answer for an id it did not hand out is not documented: noted, and 1.
    g_sim.log.push_back("get invalid " + std::to_string(id));
    return 1.0;
  }
  return g_sim.named_values[static_cast<size_t>(id)];
}
void FSAPI SetNamedValue(SINT32 id, FLOAT64 value) {
  // An id that was never handed out is ignored and not logged.
  if (id < 0 || static_cast<size_t>(id) >= g_sim.named_values.size()) return;
  g_sim.log.push_back("set " + g_sim.named_names[static_cast<size_t>(id)]);
  g_sim.named_values[static_cast<size_t>(id)] = value;
}
UINT32 FSAPI TriggerKeyEvent(ID event, UINT32 value) {
  g_sim.events.push_back({event, value});
  return 0;
}

PANELS MakeTable() {
  PANELS p{};
  p.initialize_var = InitializeVar;
  p.lookup_var = LookupVar;
  p.register_var_by_name = RegisterVarByName;
  p.unregister_var_by_name = UnregisterVarByName;
  p.initialize_var_by_name = InitializeVarByName;
  p.check_named_variable = CheckNamed;
  p.register_named_variable = RegisterNamed;
  p.get_named_variable_value = GetNamed;
  p.set_named_variable_value = SetNamedValue;
  p.trigger_key_event = TriggerKeyEvent;
  return p;
}
PANELS g_table = MakeTable();

}  // namespace

Simulator& Sim() { return g_sim; }

PANELS* Reset() {
  g_sim = Simulator{};
  return &g_table;
}

double Named(const std::string& name) {
  SINT32 id = CheckNamed(name.c_str());
  return id < 0 ? -12345.0 : GetNamed(id);
}

void SetNamed(const std::string& name, double value) {
  SINT32 id = RegisterNamed(name.c_str());
  // The variable is created if it is missing and written directly, so setup by a test never shows
  // up among the bridge's "set" lines.
  g_sim.named_values[static_cast<size_t>(id)] = value;
}

}  // namespace fake
