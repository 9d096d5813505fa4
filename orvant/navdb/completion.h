// Completion lookup for ident entry on the FPL, Direct-To and user-waypoint pages.
//
// For a typed text: when the ident map holds its packed ident, every record of every kind with
// that ident (global indexes in map order). Otherwise, for a text shorter than five characters,
// the shortest existing completion: among extensions by one, then two, ... characters up to five
// in total, the first whose key the ident map holds, extensions of one length ordered as an
// odometer over "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ" (last character fastest). Otherwise none.
//
// It gives the answer of trying every extension in that order, but with one ordered range search
// per extension length: the extensions of one length have consecutive keys in odometer order.
//
// Worker thread (or the simulator's thread under the database lock). The result is a
// module-level buffer valid until the next call.
#pragma once

#include <cstdint>

#include "navdb/packed_ident.h"
#include "navdb/records.h"

constexpr int kCompletionCapacity = 1024;

// (typed text, out count, out key) -> global indexes, or nullptr with *count 0. key (may be
// nullptr) receives the packed ident of the completion found.
const GlobalIndex* CompleteIdent(const char* text, int32_t* count, PackedKey* key);
