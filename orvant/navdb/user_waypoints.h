// The pilot's user waypoints: the 250-slot user table of the database and its file "users.dat"
// in the data folder.
//
// File: a private-profile (INI) file, section "User Points", one key "Point.<k>" per slot
// k = 0..249, value "Lat=[%f] Lon=[%f] ICAO_ID=[%s] USRTYPE=[%d]" for an occupied slot and
// "NULL" (or no key) for a free one. Each change rewrites its one key at once; nothing is
// cached. A slot is free when its ident is empty; slot k has the global index
// TotalRecordCount() + k and the SUP-kind local index -1 - k.
//
// The user type is the waypoint kind (0..4) the waypoint stands for; the SUP page creates
// type 4. For each type the occupied slots are also kept sorted by ident without regard to
// letter case (the per-type lists), rebuilt after loading and after every change.
//
// An ident longer than five characters in a hand-edited file is cut to five; a slot whose
// position is outside the globe is read as free for the lists but held: no addition takes it,
// so the pilot's text in the file is never overwritten.
//
// Additions and deletions report a UserChange; when the file cannot be written (a read-only
// folder, a full disc) memory is left as the file is, so a reload gives the same table.
//
// Worker thread only (loading, the SUP page, the OTH 3 list).
#pragma once

#include <cstdint>
#include <string_view>

#include "navdb/records.h"

inline constexpr int kUserTypeCount = 5;

// What became of an addition or a deletion.
enum UserChange : int32_t {
  kUserChangeDone = 0,
  kUserChangeRefused = 1,     // nothing to do: no table, a bad type, ident, position or slot
  kUserTableFull = 2,         // no free slot
  kUserFileNotWritten = 3,    // "users.dat" could not be written: nothing changed in memory
};

// Reads every slot of "users.dat" into a fresh user table and rebuilds the per-type lists.
// A missing file gives 250 free slots. false when memory ran out.
bool LoadUserWaypoints();

// Reads one slot value (an occupied slot's text) into a zero-filled record: ident, position
// and user type; region, airport, routes and origin stay empty/0. A missing key leaves its
// field at zero. false when the value is empty or "NULL", or its position is outside the globe:
// the slot is then free (empty ident, type -1).
bool ParseUserSlotValue(std::string_view value, PointRecord* out);

// Stores a new waypoint in the lowest free slot k, writes the slot, enters it in the indexes
// and rebuilds the lists. Returns -1 - k, or 0 when every slot is taken, no table is loaded, the
// type is not 0..4, the ident is empty, the position is outside the globe or the file could not
// be written (nothing changes); *result, when given, tells which. An ident longer than five
// characters is cut to five.
int32_t AddUserWaypoint(WaypointKind type, const char* ident, double lat, double lon,
                        UserChange* result = nullptr);

// Writes "NULL" for slot k (0..249), then removes it from the indexes, frees it and rebuilds the
// lists. A free slot or an out-of-range k does nothing (refused); when the file cannot be
// written the waypoint stays.
UserChange DeleteUserWaypoint(int32_t k);

// Rewrites key "Point.<k>" of the file: "NULL" when free (the slot's ident is then emptied in
// memory too), otherwise the slot's fields. false when the file could not be written (memory
// untouched).
bool WriteUserSlot(int32_t k, bool free);

// The per-type lists: the number of occupied slots of a type (0 for a type outside 0..4),
// the j-th of them in ident order as -1 - k (0 when j is out of range), the same as a record
// (nullptr when out of range), and the total over the five types.
int32_t UserTypeCount(WaypointKind type);
int32_t UserOfType(WaypointKind type, int32_t j);
PointRecord* UserRecordOfType(WaypointKind type, int32_t j);
int32_t UserTotal();

// The slot of a SUP-kind local index -1 - k; nullptr for a non-negative argument or when no
// table is loaded.
PointRecord* UserSlot(int32_t local);
