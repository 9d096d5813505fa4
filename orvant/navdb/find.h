// Ident lookup for the waypoint pages: the duplicate-ident list of an exact ident, or the first
// record whose ident begins with the typed text.
//
// Worker thread. The result is a module-level buffer valid until the next FindByIdent.
#pragma once

#include <cstdint>

#include "navdb/records.h"

constexpr int kFindResultCapacity = 1024;

// (kind, typed text, out count) -> local indexes, or nullptr with *count 0.
// 1. When the ident map holds PackedIdent(text): its entries of the requested kind in map order,
//    as local indexes (for kSupplemental user waypoints come as -1 - k). At most 1024 entries are
//    returned; further duplicates are left out.
// 2. Otherwise the first record in array (ident) order whose ident begins with text, compared
//    case-sensitively (the empty text matches the first record), as a list of one. For
//    kSupplemental the supplementals come first, then the user waypoints of user type 4 in ident
//    order (case-insensitive; equal idents by slot), a user waypoint as -1 - k.
//    When the kind's array is in ident order (as the loader leaves it, see NoteIdentOrder), the
//    first match is found by halving instead of reading the array from its start: the same record,
//    since every ident beginning with text lies in the one run of idents that begin with it
//    without regard to letter case.
// 3. Otherwise nullptr. A kind outside 0..4 or a null text finds nothing.
const int32_t* FindByIdent(WaypointKind kind, const char* text, int32_t* count);

// Looks whether each kind's array is sorted by ident without regard to letter case (a..z
// folded to A..Z), which lets step 2 halve. Called whenever the indexes are built (after every
// load and change of the arrays); a kind not looked at since is read from its start.
void NoteIdentOrder();
// The same for arrays known to be sorted (the loader has just sorted every one): notes each kind
// in ident order without reading it.
void NoteSortedIdentOrder();
