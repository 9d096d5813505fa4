// Typing an ident with a knob: the field of up to five characters, the typing column, stepping
// the character under it through the ident alphabet, and the completion of the typed text from
// the database. The Direct-To page uses it, and the waypoint pages are meant to use the same.
// Worker thread.
#pragma once

#include <cstdint>

#include "navdb/records.h"

constexpr int kIdentEntryChars = 5;

struct IdentEntry {
  char text[kIdentEntryChars + 1];  // the field as shown: typed characters and the completion
  int column;                       // typing position 0..4 within the field
  bool active;                      // an ident is being typed
};

// Starts typing at the field's first character (a blank field).
void StartIdentEntry(IdentEntry* e);
// Starts typing at the field's first character over an ident already shown there (the proposed
// waypoint's): the first step turns its first letter on from where it is.
void StartIdentEntryOver(IdentEntry* e, const char* ident);
// Steps the character under the column forward (+1) or back (-1) through the ident alphabet,
// cuts the field after the column and completes it from the database: answers the number of
// records the completion found (0: none; the field then holds the typed characters only).
int StepIdentChar(IdentEntry* e, int step);
// Moves the column: left down to 0 (only from 1 up), right only onto a non-blank character
// and not beyond the last.
void MoveIdentColumn(IdentEntry* e, int step);

// The records of the current field text (exact ident, or the completion), each with its kind;
// count 0 when there is none. At most `cap` are given.
struct IdentMatch {
  WaypointKind kind;
  const Waypoint* record;
};
int IdentMatches(const IdentEntry& e, IdentMatch* out, int cap);
