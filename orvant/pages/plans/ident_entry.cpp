// The ident field typed with a knob.
#include "pages/plans/ident_entry.h"

#include <cstring>

#include "display/text_helpers.h"
#include "navdb/completion.h"
#include "navdb/database.h"
#include "navdb/ident_map.h"
#include "navdb/packed_ident.h"

namespace {

// Tests each index range in turn. An index in none of the NDB, VOR, airport or intersection ranges
// counts as supplemental; the local index is not used.
WaypointKind KindOf(GlobalIndex g) {
  int32_t local = 0;
  if (IsNdbIndex(g, &local)) return kNdb;
  if (IsVorIndex(g, &local)) return kVor;
  if (IsAirportIndex(g, &local)) return kAirport;
  if (IsIntersectionIndex(g, &local)) return kIntersection;
  return kSupplemental;
}

// The typed characters: the field up to and including the column, blanks cut.
void Typed(const IdentEntry& e, char* out) {
  // Stops at the first blank or terminator, so the typed text never reaches past the column or
  // into a blank.
  int n = 0;
  for (int i = 0; i <= e.column && i < kIdentEntryChars && e.text[i] != '\0' && e.text[i] != ' '; ++i)
    out[n++] = e.text[i];
  out[n] = '\0';
}

}  // namespace

void StartIdentEntry(IdentEntry* e) {
  // Zeroing first leaves the column at 0 and a terminator after the five blank cells.
  std::memset(e, 0, sizeof *e);
  std::memset(e->text, ' ', kIdentEntryChars);
  e->active = true;
}

void StartIdentEntryOver(IdentEntry* e, const char* ident) {
  StartIdentEntry(e);
  for (int i = 0; ident != nullptr && i < kIdentEntryChars && ident[i] != '\0'; ++i) e->text[i] = ident[i];
}

int StepIdentChar(IdentEntry* e, int step) {
  // A column outside 0..4 leaves the field as it is.
  if (e->column < 0 || e->column >= kIdentEntryChars) return 0;
  int c = static_cast<unsigned char>(e->text[e->column]);
  c = step > 0 ? NextIdentChar(c) : PrevIdentChar(c);
  e->text[e->column] = static_cast<char>(c);
  // Blanking after the column drops the previous completion before the new lookup.
  for (int i = e->column + 1; i < kIdentEntryChars; ++i) e->text[i] = ' ';
  char typed[kIdentEntryChars + 1];
  Typed(*e, typed);
  if (typed[0] == '\0') return 0;
  int32_t count = 0;
  PackedKey key = 0;
  const GlobalIndex* found = CompleteIdent(typed, &count, &key);
  if (found == nullptr || count <= 0) return 0;
  const Waypoint* w = RecordAtGlobal(found[0]);
  if (w == nullptr) return 0;
  // The first record found fills the field from its first character while the column stays put.
  // For example, after one letter typed at column 0, the first completion fills the rest of the
  // field.
  for (int i = 0; i < kIdentEntryChars && w->ident[i] != '\0'; ++i) e->text[i] = w->ident[i];
  return count;
}

void MoveIdentColumn(IdentEntry* e, int step) {
  if (step < 0) {
    if (e->column >= 1) --e->column;
  } else if (e->column + 1 < kIdentEntryChars && e->text[e->column] != ' ') {
    ++e->column;
  }
}

int IdentMatches(const IdentEntry& e, IdentMatch* out, int cap) {
  char text[kIdentEntryChars + 1];
  int n = 0;
  // Uses the whole shown field, completion included, not only the characters up to the column.
  for (; n < kIdentEntryChars && e.text[n] != ' ' && e.text[n] != '\0'; ++n) text[n] = e.text[n];
  text[n] = '\0';
  if (n == 0) return 0;
  IdentList list = IdentMapFind(PackedIdent(text));
  int count = 0;
  for (int32_t i = 0; i < list.count && count < cap; ++i) {
    const Waypoint* w = RecordAtGlobal(list.items[i]);
    if (w == nullptr || w->ident[0] == '\0') continue;
    out[count++] = IdentMatch{KindOf(list.items[i]), w};
  }
  return count;
}
