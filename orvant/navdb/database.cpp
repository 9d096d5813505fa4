// The module-level database, its memory and its release.
#include "navdb/database.h"

#include <cstring>

#include "platform/platform.h"

NavDatabase g_nav_db;

namespace {

plat::Heap* g_heap = nullptr;  // the module heap, or one of our own until it is installed

// The array of one kind as raw pointer and count fields of g_nav_db.
void** ArraySlot(WaypointKind kind, int32_t** count) {
  switch (kind) {
    case kNdb: *count = &g_nav_db.ndb_count; return reinterpret_cast<void**>(&g_nav_db.ndbs);
    case kVor: *count = &g_nav_db.vor_count; return reinterpret_cast<void**>(&g_nav_db.vors);
    case kAirport:
      *count = &g_nav_db.airport_count;
      return reinterpret_cast<void**>(&g_nav_db.airports);
    case kIntersection:
      *count = &g_nav_db.intersection_count;
      return reinterpret_cast<void**>(&g_nav_db.intersections);
    case kSupplemental: *count = &g_nav_db.sup_count; return reinterpret_cast<void**>(&g_nav_db.sups);
  }
  *count = nullptr;
  return nullptr;
}

size_t RecordSize(WaypointKind kind) {
  switch (kind) {
    case kNdb: return sizeof(NdbRecord);
    case kVor: return sizeof(VorRecord);
    case kAirport: return sizeof(AirportRecord);
    case kIntersection:
    case kSupplemental: return sizeof(PointRecord);
  }
  return 0;
}

// The blocks the airports' runway and COM arrays are carved from, newest first.
struct ArrayBlock {
  ArrayBlock* next;
  size_t size;  // bytes of data
  size_t used;
  alignas(16) unsigned char data[1];
};
constexpr size_t kArrayBlockBytes = size_t{1} << 20;
ArrayBlock* g_array_blocks = nullptr;

bool InArrayBlock(const void* p) {
  const unsigned char* b = static_cast<const unsigned char*>(p);
  for (const ArrayBlock* block = g_array_blocks; block; block = block->next) {
    if (b >= block->data && b < block->data + block->size) return true;
  }
  return false;
}

void FreeArrayBlocks() {
  while (g_array_blocks) {
    ArrayBlock* next = g_array_blocks->next;
    DbFree(g_array_blocks);
    g_array_blocks = next;
  }
}

void FreeAirportParts(AirportRecord* a) {
  DbFreeAirportArray(a->runways);
  DbFreeAirportArray(a->coms);
  FreeNameList(a->sid_names);
  FreeNameList(a->star_names);
  a->runways = nullptr;
  a->coms = nullptr;
  a->sid_names = nullptr;
  a->star_names = nullptr;
  a->runway_count = 0;
  a->com_count = 0;
}

void FreeKind(WaypointKind kind) {
  int32_t* count = nullptr;
  void** array = ArraySlot(kind, &count);
  if (kind == kAirport && g_nav_db.airports) {
    for (int32_t i = 0; i < g_nav_db.airport_count; ++i) FreeAirportParts(&g_nav_db.airports[i]);
  }
  DbFree(*array);
  *array = nullptr;
  *count = 0;
  if (kind == kAirport) FreeArrayBlocks();
}

}  // namespace

void SetDatabaseHeap(plat::Heap* heap) { g_heap = heap; }

namespace {
// The module heap, or one of the database's own when none was installed.
plat::Heap* DbHeap() {
  if (!g_heap) g_heap = plat::CreateHeap(1 << 20);
  return g_heap;
}
}  // namespace

void* DbAllocZero(size_t bytes) {
  plat::Heap* heap = DbHeap();
  return heap ? plat::HeapAllocZero(heap, bytes ? bytes : 1) : nullptr;
}

void* DbAllocUnfilled(size_t bytes) {
  plat::Heap* heap = DbHeap();
  return heap ? plat::HeapAllocUnfilled(heap, bytes ? bytes : 1) : nullptr;
}

void DbFree(void* p) {
  if (p && g_heap) plat::HeapFree(g_heap, p);
}

void* DbAirportArrayAllocZero(size_t bytes) {
  // Whole multiples of 16 bytes keep every array as aligned as a heap block.
  if (bytes == 0) bytes = 1;
  if (bytes > SIZE_MAX - 15) return nullptr;
  bytes = (bytes + 15) & ~size_t{15};
  ArrayBlock* block = g_array_blocks;
  if (block == nullptr || block->size - block->used < bytes) {
    size_t size = bytes > kArrayBlockBytes ? bytes : kArrayBlockBytes;
    if (size > SIZE_MAX - sizeof(ArrayBlock)) return nullptr;
    // Unfilled: each array is zeroed as it is carved out, while its owner is about to write it.
    block = static_cast<ArrayBlock*>(DbAllocUnfilled(sizeof(ArrayBlock) + size));
    if (block == nullptr) return nullptr;
    block->size = size;
    block->used = 0;
    block->next = g_array_blocks;
    g_array_blocks = block;
  }
  void* p = block->data + block->used;
  block->used += bytes;
  std::memset(p, 0, bytes);
  return p;
}

void DbFreeAirportArray(void* p) {
  if (p != nullptr && !InArrayBlock(p)) DbFree(p);
}

bool AllocateRecords(WaypointKind kind, int32_t count, RecordFill fill) {
  int32_t* count_field = nullptr;
  void** array = ArraySlot(kind, &count_field);
  if (!array) return false;
  FreeKind(kind);
  if (count <= 0) return count == 0;
  // Guard the size product on 32-bit targets.
  size_t size = RecordSize(kind);
  if (static_cast<size_t>(count) > SIZE_MAX / size) return false;
  const size_t bytes = size * static_cast<size_t>(count);
  void* block = fill == kRecordsUnfilled ? DbAllocUnfilled(bytes) : DbAllocZero(bytes);
  if (!block) return false;
  *array = block;
  *count_field = fill == kRecordsUnfilled ? 0 : count;
  return true;
}

bool AllocateUserTable() {
  DbFree(g_nav_db.users);
  g_nav_db.users = static_cast<PointRecord*>(DbAllocZero(sizeof(PointRecord) * kUserSlots));
  return g_nav_db.users != nullptr;
}

bool NameListAppend(NameList** list, const char* text) {
  if (!list || !text) return false;
  if (!*list) {
    *list = static_cast<NameList*>(DbAllocZero(sizeof(NameList)));
    if (!*list) return false;
  }
  NameList* l = *list;
  if (l->count == l->capacity) {
    int32_t grown = l->capacity ? l->capacity * 2 : 8;
    char** items = static_cast<char**>(DbAllocZero(sizeof(char*) * static_cast<size_t>(grown)));
    if (!items) return false;
    if (l->count) std::memcpy(items, l->items, sizeof(char*) * static_cast<size_t>(l->count));
    DbFree(l->items);
    l->items = items;
    l->capacity = grown;
  }
  size_t len = std::strlen(text);
  char* copy = static_cast<char*>(DbAllocZero(len + 1));
  if (!copy) return false;
  std::memcpy(copy, text, len);
  l->items[l->count++] = copy;
  return true;
}

void FreeNameList(NameList* list) {
  if (!list) return;
  for (int32_t i = 0; i < list->count; ++i) DbFree(list->items[i]);
  DbFree(list->items);
  DbFree(list);
}

namespace {
plat::Lock* DatabaseLock() {
  // Created on first use; C++ guarantees a single initialisation even when both threads race.
  static plat::Lock* lock = plat::CreateLock();
  return lock;
}
}  // namespace

void EnterDatabaseLock() { plat::EnterLock(DatabaseLock()); }
void LeaveDatabaseLock() { plat::LeaveLock(DatabaseLock()); }

void FreeDatabaseRecords() {
  for (int k = 0; k < kWaypointKindCount; ++k) FreeKind(static_cast<WaypointKind>(k));
  DbFree(g_nav_db.users);
  g_nav_db.users = nullptr;
}
