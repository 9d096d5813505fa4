// IdentMap: packed ident -> global indexes in order of entry, ordered by key.
#include "navdb/ident_map.h"

#include <map>
#include <new>
#include <vector>

namespace {
std::map<PackedKey, std::vector<GlobalIndex>> g_map;  // worker thread (see database.h)
}

IdentList IdentMapFind(PackedKey key) {
  auto it = g_map.find(key);
  if (it == g_map.end() || it->second.empty()) return IdentList{nullptr, 0};
  return IdentList{it->second.data(), static_cast<int32_t>(it->second.size())};
}

bool IdentMapLowerBound(PackedKey key, PackedKey* found) {
  auto it = g_map.lower_bound(key);
  if (it == g_map.end()) return false;
  *found = it->first;
  return true;
}

bool IdentMapAppend(PackedKey key, GlobalIndex global) {
  try {
    g_map[key].push_back(global);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool IdentMapRemove(PackedKey key, GlobalIndex global) {
  auto it = g_map.find(key);
  if (it == g_map.end()) return false;
  std::vector<GlobalIndex>& list = it->second;
  for (auto i = list.begin(); i != list.end(); ++i) {
    if (*i == global) {
      list.erase(i);
      if (list.empty()) g_map.erase(it);
      return true;
    }
  }
  return false;
}

int32_t IdentMapKeyCount() { return static_cast<int32_t>(g_map.size()); }

void ClearIdentMap() { std::map<PackedKey, std::vector<GlobalIndex>>().swap(g_map); }
