// IdentMap: packed ident -> global indexes in order of entry, ordered by key.
//
// Kept flat: the keys ascending, and the lists of all keys one after another in one array, with
// the start of each key's list. The whole map is built at once after a load (IdentMapBuild);
// entering or removing one user waypoint moves the later entries along, which is a few
// hundred kilobytes at most.
#include "navdb/ident_map.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "navdb/unfilled_vector.h"
#include "navdb/word_sort.h"

namespace {

// Worker thread (see database.h).
std::vector<PackedKey> g_keys;        // ascending
std::vector<uint32_t> g_starts;       // key i's list is g_items[g_starts[i] .. g_starts[i + 1]);
                                      // empty or {0} while there are no keys
UnfilledVector<GlobalIndex> g_items;

// The position of key in g_keys, or of the first key above it.
size_t KeyPosition(PackedKey key) {
  return static_cast<size_t>(std::lower_bound(g_keys.begin(), g_keys.end(), key) - g_keys.begin());
}

bool Has(size_t i, PackedKey key) { return i < g_keys.size() && g_keys[i] == key; }

}  // namespace

IdentList IdentMapFind(PackedKey key) {
  size_t i = KeyPosition(key);
  if (!Has(i, key) || g_starts[i + 1] == g_starts[i]) return IdentList{nullptr, 0};
  return IdentList{g_items.data() + g_starts[i], static_cast<int32_t>(g_starts[i + 1] - g_starts[i])};
}

bool IdentMapLowerBound(PackedKey key, PackedKey* found) {
  size_t i = KeyPosition(key);
  if (i == g_keys.size()) return false;
  *found = g_keys[i];
  return true;
}

bool IdentMapAppend(PackedKey key, GlobalIndex global) {
  // Room first, so that nothing below can fail half-way.
  try {
    g_keys.reserve(g_keys.size() + 1);
    g_starts.reserve(g_starts.size() + 2);
    g_items.reserve(g_items.size() + 1);
  } catch (const std::bad_alloc&) {
    return false;
  }
  if (g_starts.empty()) g_starts.push_back(0);
  size_t i = KeyPosition(key);
  if (!Has(i, key)) {
    g_keys.insert(g_keys.begin() + static_cast<std::ptrdiff_t>(i), key);
    g_starts.insert(g_starts.begin() + static_cast<std::ptrdiff_t>(i), g_starts[i]);
  }
  // The new index goes at the end of key i's list; every later list starts one further on.
  g_items.insert(g_items.begin() + g_starts[i + 1], global);
  for (size_t j = i + 1; j < g_starts.size(); ++j) ++g_starts[j];
  return true;
}

bool IdentMapRemove(PackedKey key, GlobalIndex global) {
  size_t i = KeyPosition(key);
  if (!Has(i, key)) return false;
  auto first = g_items.begin() + g_starts[i];
  auto last = g_items.begin() + g_starts[i + 1];
  auto it = std::find(first, last, global);
  if (it == last) return false;
  g_items.erase(it);
  for (size_t j = i + 1; j < g_starts.size(); ++j) --g_starts[j];
  if (g_starts[i + 1] == g_starts[i]) {
    g_keys.erase(g_keys.begin() + static_cast<std::ptrdiff_t>(i));
    g_starts.erase(g_starts.begin() + static_cast<std::ptrdiff_t>(i) + 1);
  }
  return true;
}

bool IdentMapBuild(const PackedKey* keys, const GlobalIndex* globals, size_t count) {
  ClearIdentMap();
  if (count == 0) return true;
  try {
    // Group the entries by key, keeping their order within a key: each entry as one word, its
    // key above its entry number, sorted over the key's 27 significant bits (the five lowest
    // are always zero) in two digits, 14 bits and the 13 above them.
    UnfilledVector<uint64_t> order(count);
    for (size_t i = 0; i < count; ++i) order[i] = (uint64_t{keys[i]} << 32) | i;
    constexpr WordDigit kDigits[] = {{32 + 5, 14}, {32 + 5 + 14, 13}};
    SortWordsByDigits(&order, kDigits);
    g_items.resize(count);
    g_keys.reserve(count);
    g_starts.clear();
    g_starts.reserve(count + 1);
    for (size_t i = 0; i < count; ++i) {
      const PackedKey key = static_cast<PackedKey>(order[i] >> 32);
      if (g_keys.empty() || g_keys.back() != key) {
        g_keys.push_back(key);
        g_starts.push_back(static_cast<uint32_t>(i));
      }
      g_items[i] = globals[static_cast<uint32_t>(order[i])];
    }
    g_starts.push_back(static_cast<uint32_t>(count));  // the end of the last list
  } catch (const std::bad_alloc&) {
    ClearIdentMap();
    return false;
  }
  return true;
}

int32_t IdentMapKeyCount() { return static_cast<int32_t>(g_keys.size()); }

void ClearIdentMap() {
  std::vector<PackedKey>().swap(g_keys);
  UnfilledVector<GlobalIndex>().swap(g_items);
  std::vector<uint32_t>().swap(g_starts);
}
