// FindByIdent: the duplicate-ident list of an exact ident, else the first prefix match.
#include "navdb/find.h"

#include <cctype>
#include <cstring>

#include "navdb/database.h"
#include "navdb/ident_map.h"
#include "navdb/ident_order.h"
#include "navdb/packed_ident.h"

namespace {

int32_t g_result[kFindResultCapacity];  // worker thread
// Per kind: the array and count last found in ident order (worker thread, with the indexes).
bool StartsWith(const char* ident, const char* text, size_t text_len);

struct IdentOrder {
  const Waypoint* first = nullptr;
  int32_t count = 0;
};
IdentOrder g_order[kWaypointKindCount];

int FoldCase(unsigned char c) { return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c; }

// Compares the first n characters of an ident with text without regard to letter case (the
// loader's order); the ident's end counts as lower than any character.
int CompareFoldedPrefix(const char* ident, const char* text, size_t n) {
  for (size_t i = 0; i < n && i < static_cast<size_t>(kIdentSize); ++i) {
    const int a = FoldCase(static_cast<unsigned char>(ident[i]));
    const int b = FoldCase(static_cast<unsigned char>(text[i]));
    if (a != b) return a - b;
    if (a == 0) return 0;
  }
  return 0;
}

bool InIdentOrder(WaypointKind kind) {
  const int32_t count = KindCount(kind);
  return count > 0 && g_order[kind].first == RecordAt(kind, 0) && g_order[kind].count == count;
}

// The first local index in array order whose ident begins with text (case-sensitive), halving
// to the start of the run of idents that begin with it without regard to letter case; -1 when
// none does.
int32_t FirstPrefixMatchSorted(WaypointKind kind, const char* text, size_t text_len) {
  int32_t lo = 0, hi = KindCount(kind);
  while (lo < hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    if (CompareFoldedPrefix(RecordAt(kind, mid)->ident, text, text_len) < 0) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  const int32_t count = KindCount(kind);
  for (int32_t local = lo; local < count; ++local) {
    const char* ident = RecordAt(kind, local)->ident;
    if (CompareFoldedPrefix(ident, text, text_len) != 0) break;
    if (StartsWith(ident, text, text_len)) return local;
  }
  return -1;
}

// The local index of global when it belongs to kind (user waypoints count as SUP, -1 - k).
bool LocalOfKind(int32_t kind, GlobalIndex global, int32_t* local) {
  switch (kind) {
    case kNdb: return IsNdbIndex(global, local);
    case kVor: return IsVorIndex(global, local);
    case kAirport: return IsAirportIndex(global, local);
    case kIntersection: return IsIntersectionIndex(global, local);
    case kSupplemental: return IsSupIndex(global, local);
  }
  return false;
}

// Case-sensitive "ident begins with text", reading at most the six bytes of the field.
bool StartsWith(const char* ident, const char* text, size_t text_len) {
  if (text_len > static_cast<size_t>(kIdentSize)) return false;
  return std::strncmp(ident, text, text_len) == 0;
}

// Ident order of user waypoints: compared without regard to letter case.
int CompareIdentNoCase(const char* a, const char* b) {
  for (int i = 0; i < kIdentSize; ++i) {
    int ca = std::toupper(static_cast<unsigned char>(a[i]));
    int cb = std::toupper(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca - cb;
    if (ca == 0) return 0;
  }
  return 0;
}

// The first user waypoint of type 4 in ident order that begins with text: -1 - k, or 0 for none.
int32_t FirstUserPrefixMatch(const char* text, size_t text_len) {
  int32_t best = -1;
  for (int32_t k = 0; k < kUserSlots; ++k) {
    const PointRecord* slot = UserSlotAt(k);
    if (!slot || slot->ident[0] == '\0' || slot->type != kSupplemental) continue;
    if (!StartsWith(slot->ident, text, text_len)) continue;
    // Strictly smaller only: among equal idents the lower slot stays first.
    if (best < 0 || CompareIdentNoCase(slot->ident, UserSlotAt(best)->ident) < 0) best = k;
  }
  return best < 0 ? 0 : -1 - best;
}

}  // namespace

const int32_t* FindByIdent(WaypointKind kind, const char* text, int32_t* count) {
  int32_t dummy = 0;
  if (!count) count = &dummy;
  *count = 0;
  if (!text || kind < kNdb || kind > kSupplemental) return nullptr;

  // 1. The duplicate-ident list of the exact ident.
  IdentList list = IdentMapFind(PackedIdent(text));
  int32_t n = 0;
  for (int32_t i = 0; i < list.count && n < kFindResultCapacity; ++i) {
    int32_t local = -1;
    if (LocalOfKind(kind, list.items[i], &local)) g_result[n++] = local;
  }
  if (n > 0) {
    *count = n;
    return g_result;
  }

  // 2. The first record in ident order that begins with the typed text.
  size_t text_len = std::strlen(text);
  WaypointKind k = static_cast<WaypointKind>(kind);
  int32_t records = KindCount(k);
  if (InIdentOrder(k)) {
    const int32_t local = FirstPrefixMatchSorted(k, text, text_len);
    if (local >= 0) {
      g_result[0] = local;
      *count = 1;
      return g_result;
    }
    records = 0;  // none: on to the user waypoints
  }
  for (int32_t local = 0; local < records; ++local) {
    if (StartsWith(RecordAt(k, local)->ident, text, text_len)) {
      g_result[0] = local;
      *count = 1;
      return g_result;
    }
  }
  if (kind == kSupplemental) {
    int32_t user = FirstUserPrefixMatch(text, text_len);
    if (user < 0) {
      g_result[0] = user;
      *count = 1;
      return g_result;
    }
  }
  return nullptr;
}

void NoteIdentOrder() {
  for (int k = 0; k < kWaypointKindCount; ++k) {
    const WaypointKind kind = static_cast<WaypointKind>(k);
    const int32_t count = KindCount(kind);
    bool sorted = count > 0;
    // The keys order the idents as CompareFoldedPrefix over a whole ident does.
    uint64_t previous = sorted ? FoldedIdentKey(RecordAt(kind, 0)->ident) : 0;
    for (int32_t i = 1; sorted && i < count; ++i) {
      const uint64_t key = FoldedIdentKey(RecordAt(kind, i)->ident);
      sorted = previous <= key;
      previous = key;
    }
    g_order[k] = sorted ? IdentOrder{RecordAt(kind, 0), count} : IdentOrder{};
  }
}

void NoteSortedIdentOrder() {
  for (int k = 0; k < kWaypointKindCount; ++k) {
    const WaypointKind kind = static_cast<WaypointKind>(k);
    const int32_t count = KindCount(kind);
    g_order[k] = count > 0 ? IdentOrder{RecordAt(kind, 0), count} : IdentOrder{};
  }
}
