/*
 * Keeps the two process-wide variable tables as plain vectors searched from the front. Registered
 * variables map a name to a storage address and type code, and named variables hold a double at
 * their vector index, which serves as their id. Every lookup goes through SameName, so a name
 * registered in one letter case is found in any other, and ClearVariables empties both tables.
 */
#include "variables.h"

#include <string>
#include <vector>

namespace host {
namespace {

struct RegisteredVar {
  std::string name;
  void* storage;
  uint32_t type;
};

struct NamedVar {
  std::string name;
  double value;
};

std::vector<RegisteredVar> g_registered;
std::vector<NamedVar> g_named;  // id = index

// Folds only ASCII a–z to upper case. A shorter b is caught at its terminator (y == 0) before it
// is read past, and the final b[i] == 0 rejects a longer b, so "Foo" matches "FOO" but not "FOOD".
bool SameName(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (y == 0) return false;
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return b[i] == 0;
}

RegisteredVar* FindRegistered(const char* name) {
  for (auto& v : g_registered)
    if (SameName(v.name, name)) return &v;
  return nullptr;
}

}  // namespace

void ClearVariables() {
  g_registered.clear();
  g_named.clear();
}

void RegisterVarByName(void* storage, uint32_t type, const char* name) {
  if (name == nullptr) return;
  // Re-registering a held name overwrites its storage and type in place, so the table keeps one
  // entry per name.
  if (RegisteredVar* v = FindRegistered(name)) {
    v->storage = storage;
    v->type = type;
    return;
  }
  g_registered.push_back({name, storage, type});
}

void UnregisterVarByName(const char* name) {
  if (name == nullptr) return;
  for (size_t i = 0; i < g_registered.size(); ++i) {
    if (SameName(g_registered[i].name, name)) {
      g_registered.erase(g_registered.begin() + static_cast<long>(i));
      return;
    }
  }
}

void UnregisterAllVarsByName() { g_registered.clear(); }

bool FindVarByName(const char* name, void** storage, uint32_t* type) {
  if (name == nullptr) return false;
  const RegisteredVar* v = FindRegistered(name);
  if (v == nullptr) return false;
  *storage = v->storage;
  *type = v->type;
  return true;
}

int32_t CheckNamedVariable(const char* name) {
  if (name == nullptr) return -1;
  for (size_t i = 0; i < g_named.size(); ++i)
    if (SameName(g_named[i].name, name)) return static_cast<int32_t>(i);
  return -1;
}

int32_t RegisterNamedVariable(const char* name) {
  if (name == nullptr) return -1;
  int32_t id = CheckNamedVariable(name);
  if (id >= 0) return id;
  // A new name starts at 0.0 and takes the next index: with two names held, the third gets id 2.
  // Only ClearVariables removes named variables, so an id stays valid until then.
  g_named.push_back({name, 0.0});
  return static_cast<int32_t>(g_named.size() - 1);
}

double GetNamedVariable(int32_t id) {
  if (id < 0 || static_cast<size_t>(id) >= g_named.size()) return 0;
  return g_named[static_cast<size_t>(id)].value;
}

void SetNamedVariable(int32_t id, double value) {
  if (id < 0 || static_cast<size_t>(id) >= g_named.size()) return;
  g_named[static_cast<size_t>(id)].value = value;
}

const char* NamedVariableName(int32_t id) {
  if (id < 0 || static_cast<size_t>(id) >= g_named.size()) return nullptr;
  return g_named[static_cast<size_t>(id)].name.c_str();
}

}  // namespace host
