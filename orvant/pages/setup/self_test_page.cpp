/*
 * Draws the warm-up and self-test screens and handles the self-test page's keys. The right outer
 * knob moves a cursor over seven fields, the right inner knob changes the field under it, and ENT
 * either confirms a date or time entry or, on the approval prompt, hands over to the database
 * check. DateEntry and TimeEntry keep their sub-field values in g_date and g_time, and the time
 * zone lives in g_time_zone. The barometric digits live only on the screen and are read back from
 * it. While g_editing is set, outer-knob turns move between the open entry's sub-fields instead of
 * moving the cursor.
 */
#include "pages/setup/self_test_page.h"

#include <cstdio>

#include "builder/database_source.h"
#include "core/device_state.h"
#include "core/key_event.h"
#include "core/local_date.h"
#include "core/settings.h"
#include "display/screen_buffer.h"
#include "pages/setup/database_screens.h"
#include "platform/platform.h"

namespace {
// The credit and version rows (23 characters each); they carry no function.
const char kCreditRow[] = "(C) ORVANT PROJECT 2024";
const char kVersionRow[] = "V1.00    ORVANT.EXAMPLE";
const char kBlankRow[] = "                       ";
}  // namespace

void ShowWarmUpScreen() {
  PutText(0, 1, 0, "GPS             RUZ 20");
  PutText(2, 0, 0, "%s", kBlankRow);
  PutText(3, 0, 0, "%s", kBlankRow);
  // A database built from navigation data says so, with its cycle.
  char root[plat::kMaxPath];
  DatabaseSource source;
  // Row 3 stays blank unless the program path is found and a source record can be read there; line
  // holds the 23 cells of a row plus the terminator.
  if (ModulePath(root, sizeof root) > 0 && ReadDatabaseSourceAt(root, &source)) {
    char line[24];
    DatabaseSourceLine(source, line);
    PutText(3, 0, 0, "%s", line);
  }
  PutText(4, 0, 0, "%s", kCreditRow);
  PutText(5, 0, 0, "%s", kVersionRow);
  PutText(6, 1, kAttrInverse, "SELF TEST IN PROGRESS");
  Publish();
}

namespace {

const char* const kMonthNames[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const char* const kTimeZones[19] = {"UTC", "GST", "GDT", "ATS", "ATD", "EST", "EDT",
                                    "CST", "CDT", "MST", "MDT", "PST", "PDT", "AKS",
                                    "AKD", "HAS", "HAD", "SST", "SDT"};

// The cursor's fields: row, first column, cells, attribute under the cursor, ENT prompt.
struct Field {
  int row, col, cells;
  uint32_t attr;
  bool ent_prompt;
};
// The index into this table is g_cursor, and the switches in InnerKnob and Enter rely on the same
// order: 0 date, 1 time, 2 time zone, 3 to 5 barometric setting, 6 approval.
constexpr Field kFields[7] = {
    {1, 14, 9, kAttrInverse, false},      // date
    {2, 12, 5, kAttrInverse, false},      // time
    {2, 20, 3, kAttrInverse, false},      // time zone
    {4, 17, 2, kAttrInverse, false},      // barometric setting, whole inches
    {4, 20, 1, kAttrInverse, false},      // tenths
    {4, 21, 1, kAttrInverse, false},      // hundredths
    {5, 14, 8, kAttrBlinkInverse, true},  // approval prompt
};
constexpr int kFieldCount = 7;
// The starting field is the whole inches, which ShowSelfTestScreen already draws inverse.
constexpr int kStartField = 3;

// Page state (worker thread). The time zone and the entered digits survive power cycles.
int g_cursor = kStartField;
bool g_editing = false;
int g_time_zone = 0;

struct DateDigits {
  int day = 0;     // 0 = not entered
  int month = -1;  // -1 = not entered
  int year_tens = -1, year_units = -1;
  int sub = 0;
} g_date;

struct TimeDigits {
  int hours = -1, minute_tens = -1, minutes = -1;
  int sub = 0;
} g_time;

// Sub-fields of the entries: column and cells on their row.
struct Cells {
  int col, cells;
};
// Date sub-fields: day, month name, year tens, year units. The outer knob cycles sub through these
// four entries.
constexpr Cells kDateCells[4] = {{14, 2}, {17, 3}, {21, 1}, {22, 1}};
constexpr Cells kTimeCells[3] = {{12, 2}, {15, 1}, {16, 1}};


// Steps v forward (+1) or back (-1) within 0..top; "not entered" (-1) goes to 0 forward and to
// top backward.
int Step(int v, int top, bool forward) {
  // Example with top 9: forward 9 gives 0, back 0 gives 9, and forward from -1 gives 0. The result
  // is never -1, so a value once entered cannot be un-entered.
  if (forward) return (v < 0 || v >= top) ? 0 : v + 1;
  return v <= 0 ? top : v - 1;
}

// Once complete, an entry stays complete, because no stepping returns a value to "not entered".
// The ENT prompt therefore never needs clearing here.
int PromptIfComplete(bool complete) {
  if (!complete) return 0;
  PutText(6, 14, kAttrBlink, "ENT");
  Publish();
  return 1;
}

bool DateComplete() {
  return g_date.day != 0 && g_date.month >= 0 && g_date.year_tens >= 0 && g_date.year_units >= 0;
}
bool TimeComplete() {
  return g_time.hours >= 0 && g_time.minute_tens >= 0 && g_time.minutes >= 0;
}

// A digit on screen, 0 when the cell holds none.
int DigitAt(int row, int col) {
  // The barometric setting is kept only as characters on the screen, so a blank or non-digit cell
  // reads as 0.
  uint8_t c = GetChar(row, col);
  return (c >= '0' && c <= '9') ? c - '0' : 0;
}

void MoveCursor(bool forward) {
  const Field& old = kFields[g_cursor];
  // The old field loses its highlight before the cursor moves. Leaving the approval prompt also
  // removes its blinking ENT.
  SetAttr(old.row, old.col, old.cells, 0);
  if (old.ent_prompt) PutText(6, 14, 0, "   ");
  // Wraps both ways: forward from 6 goes to 0, back from 0 goes to 6.
  g_cursor = forward ? (g_cursor + 1) % kFieldCount : (g_cursor + kFieldCount - 1) % kFieldCount;
  const Field& now = kFields[g_cursor];
  SetAttr(now.row, now.col, now.cells, now.attr);
  if (now.ent_prompt) PutText(6, 14, kAttrBlink, "ENT");
  Publish();
}

void InnerKnob(int code) {
  bool forward = code == kKeyRightInnerForward;
  switch (g_cursor) {
    case 0:
    case 1: {
      int (*entry)(int) = g_cursor == 0 ? DateEntry : TimeEntry;
      // The first inner turn on the date or time only opens a blank entry with its first sub-field
      // blinking; values change from the second turn on.
      if (!g_editing) {
        entry(kEventInitialise);
        g_editing = true;
      } else {
        entry(code);
      }
      return;
    }
    case 2:
      // 19 zones, indices 0..18; back from UTC (0) wraps to the last one.
      g_time_zone = Step(g_time_zone, 18, forward);
      PutText(2, 20, kAttrInverse, "%s", kTimeZones[g_time_zone]);
      break;
    case 3: {
      // Example: "29" reads as 29, a forward turn writes 30, and a forward turn from 99 writes 00.
      int v = DigitAt(4, 17) * 10 + DigitAt(4, 18);
      PutText(4, 17, kAttrInverse, "%.2d", Step(v, 99, forward));
      break;
    }
    case 4:
    case 5: {
      int col = g_cursor == 4 ? 20 : 21;
      PutText(4, col, kAttrInverse, "%.1d", Step(DigitAt(4, col), 9, forward));
      break;
    }
    default:
      return;
  }
  Publish();
}

void Enter() {
  switch (g_cursor) {
    case 0:
    case 1: {
      bool complete = g_cursor == 0 ? DateComplete() : TimeComplete();
      // ENT closes the entry only when every sub-field has a value. Then the whole field returns
      // to plain inverse and the ENT prompt is cleared.
      if (!g_editing || !complete) return;
      g_editing = false;
      const Field& f = kFields[g_cursor];
      SetAttr(f.row, f.col, f.cells, kAttrInverse);
      PutText(6, 14, 0, "   ");
      Publish();
      return;
    }
    case 6: {
      Device().self_test_graphic.store(0, std::memory_order_relaxed);
      // The check can run the whole database build before returning. Its "screen shown" answer is
      // turned into DatabaseUpdate, and any other answer is taken as the new device state.
      int next = DatabaseStateHandler(kEventInitialise);
      SetDeviceState(next == kDatabaseScreenShown ? kDeviceDatabaseUpdate
                                                : static_cast<DeviceState>(next));
      return;
    }
    default:
      return;
  }
}

}  // namespace

void ShowSelfTestScreen() {
  PutText(0, 0, 0, "DIS  34.5NM DATE/TIME  ");
  // The triangle at column 5 keeps normal size while the ten marks around it are drawn small and
  // transparent.
  PutText(1, 0, 0, "+++++%c+++++   %s", kCharTriangleDown, TodayText());
  SetAttr(1, 0, 11, kAttrSmallTransparent);
  SetAttr(1, 5, 1, 0);
  PutText(2, 0, 0, "OBS IN ---%c 08:10:00UTC", kCharDegree);
  PutText(3, 0, 0, "   OUT 315%c ALT  1100FT", kCharDegree);
  PutText(4, 0, 0, "RMI    130%c BARO:29.92\"", kCharDegree);
  PutText(5, 0, 0, "ANNUN    ON   APPROVE? ");
  PutText(6, 0, 0, "      ENR-LEG     CRSR ");
  SetAttr(6, 6, 7, kAttrSmall);
  PutText(4, 17, kAttrInverse, "29");
  PutText(6, 18, kAttrInverse, "CRSR");
  // Only resets the cursor to the inches field and ends any open entry. The drawn field values are
  // left as they are.
  SelfTestHandler(kEventInitialise);
}

int SelfTestHandler(int code) {
  switch (code) {
    case kEventInitialise:
      g_cursor = kStartField;
      g_editing = false;
      break;
    case kKeyRightOuterForward:
    case kKeyRightOuterBack:
      if (!g_editing)
        MoveCursor(code == kKeyRightOuterForward);
      else if (g_cursor == 0)
        DateEntry(code);
      else if (g_cursor == 1)
        TimeEntry(code);
      break;
    case kKeyRightInnerForward:
    case kKeyRightInnerBack:
      InnerKnob(code);
      break;
    case kKeyEnt:
      Enter();
      break;
    default:
      break;
  }
  return 0;
}

int DateEntry(int code) {
  bool forward = code == kKeyRightInnerForward;
  switch (code) {
    case kEventInitialise:
      g_date.day = 0;
      g_date.month = -1;
      g_date.year_tens = g_date.year_units = -1;
      g_date.sub = 0;
      PutText(1, 14, kAttrInverse, "__ ___ __");
      SetAttr(1, 14, 2, kAttrBlinkInverse);
      Publish();
      return 0;
    case kEventEntryComplete:
      return DateComplete() ? 1 : 0;
    case kKeyRightOuterForward:
    case kKeyRightOuterBack:
      // Adding 3 modulo 4 steps back by one: from day (0) back to year units (3). The whole field
      // is set to inverse first so that only the new sub-field blinks.
      g_date.sub = (g_date.sub + (code == kKeyRightOuterForward ? 1 : 3)) % 4;
      SetAttr(1, 14, 9, kAttrInverse);
      SetAttr(1, kDateCells[g_date.sub].col, kDateCells[g_date.sub].cells, kAttrBlinkInverse);
      Publish();
      return 0;
    case kKeyRightInnerForward:
    case kKeyRightInnerBack:
      switch (g_date.sub) {
        case 0:  // day 1..31, 0 = not entered
          // The day has no "not entered" state of its own once stepped: forward from 0 gives 1,
          // back from 0 or 1 gives 31.
          g_date.day = forward ? (g_date.day >= 31 ? 1 : g_date.day + 1)
                               : (g_date.day <= 1 ? 31 : g_date.day - 1);
          PutText(1, 14, kAttrBlinkInverse, "%.2d", g_date.day);
          break;
        case 1:
          g_date.month = Step(g_date.month, 11, forward);
          PutText(1, 17, kAttrBlinkInverse, "%s", kMonthNames[g_date.month]);
          break;
        case 2:
          g_date.year_tens = Step(g_date.year_tens, 9, forward);
          PutText(1, 21, kAttrBlinkInverse, "%.1d", g_date.year_tens);
          break;
        default:
          g_date.year_units = Step(g_date.year_units, 9, forward);
          PutText(1, 22, kAttrBlinkInverse, "%.1d", g_date.year_units);
          break;
      }
      Publish();
      break;
    default:
      break;
  }
  return PromptIfComplete(DateComplete());
}

int TimeEntry(int code) {
  bool forward = code == kKeyRightInnerForward;
  switch (code) {
    case kEventInitialise:
      g_time.hours = g_time.minute_tens = g_time.minutes = -1;
      g_time.sub = 0;
      PutText(2, 12, kAttrInverse, "__:__");
      SetAttr(2, 12, 2, kAttrBlinkInverse);
      Publish();
      return 0;
    case kEventEntryComplete:
      return TimeComplete() ? 1 : 0;
    case kKeyRightOuterForward:
    case kKeyRightOuterBack:
      // Adding 2 modulo 3 steps back by one, from hours (0) to the minute units (2).
      g_time.sub = (g_time.sub + (code == kKeyRightOuterForward ? 1 : 2)) % 3;
      SetAttr(2, 12, 5, kAttrInverse);
      SetAttr(2, kTimeCells[g_time.sub].col, kTimeCells[g_time.sub].cells, kAttrBlinkInverse);
      Publish();
      return 0;
    case kKeyRightInnerForward:
    case kKeyRightInnerBack:
      switch (g_time.sub) {
        case 0:
          g_time.hours = Step(g_time.hours, 23, forward);
          PutText(2, 12, kAttrBlinkInverse, "%.2d", g_time.hours);
          break;
        case 1:
          // Minute tens run 0..5 and units 0..9, so minutes reach 00..59 while hours run 00..23.
          g_time.minute_tens = Step(g_time.minute_tens, 5, forward);
          PutText(2, 15, kAttrBlinkInverse, "%.1d", g_time.minute_tens);
          break;
        default:
          g_time.minutes = Step(g_time.minutes, 9, forward);
          PutText(2, 16, kAttrBlinkInverse, "%.1d", g_time.minutes);
          break;
      }
      Publish();
      break;
    default:
      break;
  }
  return PromptIfComplete(TimeComplete());
}
