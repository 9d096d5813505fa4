// IdentMap: an ordered map from packed ident to the global indexes bearing it, in the order they
// were entered. Exact lookups are one map search; the completion lookup searches key ranges.
//
// Worker thread (readers on the simulator's thread hold the database lock).
#pragma once

#include <cstddef>
#include <cstdint>

#include "navdb/packed_ident.h"
#include "navdb/records.h"

struct IdentList {
  const GlobalIndex* items;  // nullptr when count is 0
  int32_t count;
};

// The list of one key (count 0 when the map has no such key).
IdentList IdentMapFind(PackedKey key);
// The first key of the map not below key; false when there is none.
bool IdentMapLowerBound(PackedKey key, PackedKey* found);
// Appends global to the list of key, creating the entry; false when memory runs out.
bool IdentMapAppend(PackedKey key, GlobalIndex global);
// Removes the first occurrence of global from the list of key; an entry whose list becomes empty
// disappears. false when absent.
bool IdentMapRemove(PackedKey key, GlobalIndex global);
// Replaces the whole map by the entries (keys[i], globals[i]), i = 0..count-1, as if they were
// appended in that order. false (and the map empty) when memory runs out.
bool IdentMapBuild(const PackedKey* keys, const GlobalIndex* globals, size_t count);
int32_t IdentMapKeyCount();
void ClearIdentMap();
