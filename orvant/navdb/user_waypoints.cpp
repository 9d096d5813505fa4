/*
 * Loads the user waypoint slots from the profile file into g_nav_db.users, writes single slot keys
 * back, and keeps per-type slot lists sorted by ident. LoadUserWaypoints parses each slot value
 * and marks those it cannot read as held. AddUserWaypoint and DeleteUserWaypoint write the file
 * before they touch the indexes, then rebuild the lists. The query functions read g_lists, which
 * only RebuildLists fills, so its counts reflect the table as of the last load or change.
 */
#include "navdb/user_waypoints.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "navdb/database.h"
#include "navdb/database_files.h"
#include "navdb/field_reader.h"
#include "navdb/index_build.h"
#include "navdb/record_lines.h"
#include "platform/platform.h"
#include "platform/profile_file.h"

namespace {

constexpr const char* kUserSection = "User Points";
// Size of a slot's value buffer, its NUL included, both when read from the file and when written
// to it.
constexpr uint32_t kValueCap = 259;

// For each type, the slot numbers of occupied slots in ident order ignoring case. counts gives the
// used length of each row, and total is their sum.
struct UserTypeLists {
  int16_t slots[kUserTypeCount][kUserSlots];
  int32_t counts[kUserTypeCount];
  int32_t total;
};
UserTypeLists g_lists;  // worker thread

// Slots whose value in the file could not be read as a waypoint (a position outside the globe):
// free for the lists, but no addition takes them. Worker thread.
bool g_held[kUserSlots];

bool UsersFile(char* out, size_t cap) { return DataFilePath("users.dat", out, cap); }

// Upper-cases only ASCII a to z and returns the difference at the first mismatch or at the shared
// terminator. Example: "abc" against "ABD" compares C with D and gives -1.
int CompareNoCase(const char* a, const char* b) {
  for (;; ++a, ++b) {
    unsigned char x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
    if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
    if (x != y || x == 0) return static_cast<int>(x) - static_cast<int>(y);
  }
}

void RebuildLists() {
  // Cleared first, so with no table every count and the total are 0.
  std::memset(&g_lists, 0, sizeof g_lists);
  PointRecord* users = g_nav_db.users;
  if (users == nullptr) return;
  for (int32_t k = 0; k < kUserSlots; ++k) {
    int32_t type = users[k].type;
    // Free slots and types outside 0..kUserTypeCount - 1 are skipped, so a slot with such a type
    // stays in the table but appears in no list.
    if (users[k].ident[0] == '\0' || type < 0 || type >= kUserTypeCount) continue;
    g_lists.slots[type][g_lists.counts[type]++] = static_cast<int16_t>(k);
  }
  for (int t = 0; t < kUserTypeCount; ++t) {
    // stable_sort keeps idents that are equal ignoring case in slot order.
    std::stable_sort(g_lists.slots[t], g_lists.slots[t] + g_lists.counts[t],
                     [users](int16_t a, int16_t b) {
                       return CompareNoCase(users[a].ident, users[b].ident) < 0;
                     });
    g_lists.total += g_lists.counts[t];
  }
}

// Copies at most kIdentSize - 1 characters and always writes the terminator, so a longer ident is
// cut.
void CopyIdentCut(const char* text, char out[kIdentSize]) {
  size_t n = 0;
  while (n < kIdentSize - 1 && text[n] != '\0') ++n;
  std::memcpy(out, text, n);
  out[n] = '\0';
}

}  // namespace

bool ParseUserSlotValue(std::string_view value, PointRecord* out) {
  // Every false return leaves type -1, the mark of a free slot.
  out->type = -1;
  if (value.empty() || value == "NULL") return false;
  double lat = 0, lon = 0;
  int32_t type = 0;
  char ident[kValueCap + 1] = {};
  ReadFieldDouble(value, "Lat=", &lat);
  ReadFieldDouble(value, "Lon=", &lon);
  ReadFieldText(value, "ICAO_ID=", ident, sizeof ident);
  ReadFieldInt(value, "USRTYPE=", &type);
  // Only the position decides the answer. The ident and type are stored as read.
  if (!ValidPosition(lat, lon)) return false;
  out->lat = lat;
  out->lon = lon;
  out->type = type;
  CopyIdentCut(ident, out->ident);
  return true;
}

bool LoadUserWaypoints() {
  if (!AllocateUserTable()) {
    RebuildLists();
    return false;
  }
  // Held flags from a previous load are cleared before the slots are read again.
  std::memset(g_held, 0, sizeof g_held);
  char file[plat::kMaxPath];
  // The file is read once; an unreadable or oversized one reads as no file.
  plat::ProfileTable* table = UsersFile(file, sizeof file) ? plat::LoadProfileTable(file, nullptr) : nullptr;
  for (int32_t k = 0; k < kUserSlots; ++k) {
    PointRecord* slot = &g_nav_db.users[k];
    std::memset(slot, 0, sizeof *slot);
    char value[kValueCap] = "NULL";
    if (table != nullptr) {
      char key[16];
      std::snprintf(key, sizeof key, "Point.%d", static_cast<int>(k));
      plat::TableString(table, kUserSection, key, "NULL", value, kValueCap);
    }
    if (!ParseUserSlotValue(value, slot)) {
      std::memset(slot, 0, sizeof *slot);
      slot->type = -1;
      // A slot is held only when it has text other than "NULL" that failed to parse.
      // AddUserWaypoint passes over held slots, so that text is never overwritten.
      g_held[k] = value[0] != '\0' && std::strcmp(value, "NULL") != 0;
    }
  }
  plat::FreeProfileTable(table);
  RebuildLists();
  return true;
}

namespace {

struct SlotEdit {
  const char* key;
  const char* value;
};

// Callback for UpdateProfileFile. ctx is the SlotEdit, and the file's text is changed in memory
// before it is written.
bool EditSlot(void* ctx, std::string* text) {
  const SlotEdit* e = static_cast<const SlotEdit*>(ctx);
  return plat::EditProfileText(text, kUserSection, e->key, e->value);
}

// Writes one key's value; false when the file could not be written.
bool WriteSlotValue(int32_t k, const char* value) {
  char key[16];
  std::snprintf(key, sizeof key, "Point.%d", static_cast<int>(k));
  char file[plat::kMaxPath];
  // One key changes; the file is replaced whole in one step (old or new file after a cut).
  SlotEdit edit{key, value};
  return UsersFile(file, sizeof file) && plat::UpdateProfileFile(file, EditSlot, &edit);
}

}  // namespace

bool WriteUserSlot(int32_t k, bool free) {
  PointRecord* slot = UserSlotAt(k);
  if (slot == nullptr) return false;
  char value[kValueCap];
  if (free) {
    std::snprintf(value, sizeof value, "NULL");
  } else {
    // %f prints six decimals, so a position stored in the file is rounded to 0.000001 degree.
    std::snprintf(value, sizeof value, "Lat=[%f] Lon=[%f] ICAO_ID=[%s] USRTYPE=[%d]", slot->lat,
                  slot->lon, slot->ident, static_cast<int>(slot->type));
  }
  if (!WriteSlotValue(k, value)) return false;
  // The ident is emptied only after a successful write, so a failed write leaves memory as it was.
  if (free) slot->ident[0] = '\0';
  return true;
}

int32_t AddUserWaypoint(WaypointKind type, const char* ident, double lat, double lon,
                        UserChange* result) {
  UserChange ignored;
  UserChange& change = result != nullptr ? *result : ignored;
  change = kUserChangeRefused;
  if (g_nav_db.users == nullptr || ident == nullptr || ident[0] == '\0') return 0;
  if (type < 0 || type >= kUserTypeCount || !ValidPosition(lat, lon)) return 0;
  int32_t k = 0;
  while (k < kUserSlots && (g_nav_db.users[k].ident[0] != '\0' || g_held[k])) ++k;
  if (k == kUserSlots) {
    change = kUserTableFull;
    return 0;
  }
  PointRecord* slot = &g_nav_db.users[k];
  // The copy lets a failed write restore the slot exactly.
  const PointRecord before = *slot;
  std::memset(slot, 0, sizeof *slot);
  CopyIdentCut(ident, slot->ident);
  slot->lat = lat;
  slot->lon = lon;
  slot->type = type;
  // The file first: a waypoint that is not in the file does not exist after the next load.
  if (!WriteUserSlot(k, false)) {
    *slot = before;
    change = kUserFileNotWritten;
    return 0;
  }
  IndexRecord(TotalRecordCount() + k, -1, k, slot);
  RebuildLists();
  change = kUserChangeDone;
  // Slot 0 gives -1 and slot 3 gives -4. The result is never 0, which is kept for failure.
  return -1 - k;
}

UserChange DeleteUserWaypoint(int32_t k) {
  PointRecord* slot = UserSlotAt(k);
  if (slot == nullptr || slot->ident[0] == '\0') return kUserChangeRefused;
  // The file first: a waypoint still in the file comes back at the next load.
  if (!WriteSlotValue(k, "NULL")) return kUserFileNotWritten;
  // Unindexed while the slot still holds its ident, which is only cleared after.
  UnindexRecord(TotalRecordCount() + k, slot);
  slot->ident[0] = '\0';
  RebuildLists();
  return kUserChangeDone;
}

int32_t UserTypeCount(WaypointKind type) {
  if (type < 0 || type >= kUserTypeCount) return 0;
  return g_lists.counts[type];
}

int32_t UserOfType(WaypointKind type, int32_t j) {
  if (j < 0 || j >= UserTypeCount(type)) return 0;
  return -1 - g_lists.slots[type][j];
}

PointRecord* UserRecordOfType(WaypointKind type, int32_t j) {
  int32_t local = UserOfType(type, j);
  // UserOfType answers 0 for an out-of-range j or type, which becomes nullptr here.
  return local < 0 ? UserSlot(local) : nullptr;
}

int32_t UserTotal() { return g_lists.total; }

PointRecord* UserSlot(int32_t local) {
  if (local >= 0) return nullptr;
  return UserSlotAt(-1 - local);  // local >= INT32_MIN, so -1 - local cannot overflow
}
