/*
 * Holds one list of header and text lines that a page fills with ChooserClear and ChooserAddLine,
 * then shows with OpenChooser after saving the screen. While it is open, ChooserEvent moves the
 * highlight g_position, and g_top keeps it within the four rows 2-5. ENT or CLR closes it through
 * Close, which stores the result the opener later reads.
 */
#include "runtime/dup_chooser.h"

#include <cstring>

#include "display/screen_buffer.h"
#include "core/key_event.h"
#include "runtime/page_groups.h"

namespace {

constexpr int kFirstListRow = 2;
constexpr int kLastListRow = 5;
// Rows 2 to 5 give four visible entries.
constexpr int kVisibleRows = kLastListRow - kFirstListRow + 1;

char g_header[kChooserLineChars + 1];
char g_lines[kChooserMaxEntries][kChooserLineChars + 1];
int g_count = 0;

bool g_active = false;
LeftGroup g_opener = kLeftNav;
int32_t g_result = kChooserCancelled;
int g_position = 0;  // the highlighted entry
int g_top = 0;       // the entry on row 2

void DrawRows() {
  for (int row = kFirstListRow; row <= kLastListRow; ++row) {
    // Rows past the last entry are blanked, and only the highlighted entry blinks in inverse.
    int entry = g_top + row - kFirstListRow;
    bool shown = entry < g_count;
    uint32_t attr = entry == g_position ? kAttrBlinkInverse : 0;
    PutText(row, 0, shown ? attr : 0, "%-11s", shown ? g_lines[entry] : "");
  }
}

void Forward() {
  // Example with six entries, position 3 and top 0: position becomes 4, and 4 - 0 >= 4 moves top
  // to 1, so rows 2-5 show entries 1-4.
  if (g_position + 1 >= g_count) {  // at the last entry: back to the top
    g_position = 0;
    g_top = 0;
  } else {
    ++g_position;
    if (g_position - g_top >= kVisibleRows) g_top = g_position - (kVisibleRows - 1);
  }
}

void Back() {
  // Example: with six entries position becomes 5 and top 2; with two entries top would be -1 and
  // is clamped to 0.
  if (g_position <= 0) {  // at entry 0: the last entry, on the last row it can fill
    g_position = g_count - 1;
    g_top = g_position - (kVisibleRows - 1);
    if (g_top < 0) g_top = 0;
  } else {
    --g_position;
    if (g_position < g_top) g_top = g_position;
  }
}

// The result is stored before kEventChooserClosed is sent, so the opener can read ChooserResult
// while it handles that event.
void Close(int32_t result) {
  RestoreScreen();
  g_result = result;
  g_active = false;
  SendToLeft(g_opener, kEventChooserClosed);
  g_opener = kLeftNav;
}

}  // namespace

void ChooserClear(const char* header_ident) {
  g_count = 0;
  // strncpy leaves no terminator when the source fills the field, hence the explicit one; a null
  // ident gives an empty header.
  std::strncpy(g_header, header_ident != nullptr ? header_ident : "", kChooserLineChars);
  g_header[kChooserLineChars] = '\0';
}

bool ChooserAddLine(const char* line) {
  // A full list or a null line drops the line and answers false.
  if (g_count >= kChooserMaxEntries || line == nullptr) return false;
  std::strncpy(g_lines[g_count], line, kChooserLineChars);
  g_lines[g_count][kChooserLineChars] = '\0';
  ++g_count;
  return true;
}

int ChooserCount() { return g_count; }

void OpenChooser(LeftGroup opener) {
  g_opener = opener;
  g_active = true;
  g_result = kChooserCancelled;
  g_position = 0;
  g_top = 0;
  SaveScreen();
  for (int row = 0; row <= 5; ++row) PutText(row, 0, 0, "%11s", "");
  // The header is clipped to five characters, followed by the entry count right-aligned in five.
  PutText(0, 1, 0, "%-5.5s%5d", g_header, g_count);
  PutText(1, 2, 0, "TYPE AREA");
  PutText(6, 0, 0, " ");
  PutText(6, 1, kAttrInverse, "CRSR");
  DrawRows();
  Publish();
}

bool ChooserActive() { return g_active; }

void ResetChooser() {
  g_active = false;
  g_opener = kLeftNav;
}

bool ChooserEvent(int code) {
  // With the chooser closed the code is not taken and the answer is true.
  if (!g_active) return true;
  switch (code) {
    case kKeyLeftOuterForward:
    case kKeyLeftOuterBack:
      // With an empty list the knobs do nothing, and ENT closes with kChooserCancelled.
      if (g_count > 0) {
        if (code == kKeyLeftOuterForward) Forward(); else Back();
        DrawRows();
        Publish();
      }
      return false;
    case kKeyEnt:
      Close(g_count > 0 ? g_position : kChooserCancelled);
      return true;
    case kKeyClear:
      Close(kChooserCancelled);
      return true;
    default:
      return false;
  }
}

int32_t ChooserResult() { return g_result; }
