// FindByIdent: the duplicate-ident list of an exact ident, else the first prefix match.
#include "navdb/find.h"

#include <cctype>
#include <cstring>

#include "navdb/database.h"
#include "navdb/ident_map.h"
#include "navdb/packed_ident.h"

namespace {

int32_t g_result[kFindResultCapacity];  // worker thread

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

const int32_t* FindByIdent(int32_t kind, const char* text, int32_t* count) {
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
