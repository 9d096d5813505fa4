// The simulator's variable tables, one for the whole process so that every loaded module sees
// the same names:
//   - variables registered by name (register_var_by_name): a module's storage address and type
//     code under a name; initialize_var_by_name hands that address to any module;
//   - named panel variables (check/register/get/set_named_variable_value): 64-bit floats held by
//     the simulator, identified by a small integer id.
// Names are matched without regard to ASCII letter case. Simulator thread only.
#pragma once

#include <cstdint>

namespace host {

void ClearVariables();

// Registered variables. A second registration under the same name replaces the first.
void RegisterVarByName(void* storage, uint32_t type, const char* name);
void UnregisterVarByName(const char* name);
void UnregisterAllVarsByName();
// False when no variable is registered under the name (storage and type are then untouched).
bool FindVarByName(const char* name, void** storage, uint32_t* type);

// Named panel variables.
int32_t CheckNamedVariable(const char* name);      // -1 when the name is not held
int32_t RegisterNamedVariable(const char* name);   // the existing id, or a new one at 0
double GetNamedVariable(int32_t id);               // 0 for an unknown id
void SetNamedVariable(int32_t id, double value);   // an unknown id does nothing
const char* NamedVariableName(int32_t id);         // nullptr for an unknown id

}  // namespace host
