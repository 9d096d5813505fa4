// SUP: the supplemental and user waypoints, and the CREATE NEW page that makes a user waypoint
// at the present position, at a typed latitude and longitude, or at a radial and distance from a
// reference waypoint.
#include "pages/waypoints/sup_page.h"

#include <cstdio>
#include <cstring>

#include "core/key_event.h"
#include "core/page_services.h"
#include "core/sphere_math.h"
#include "display/screen_buffer.h"
#include "display/text_helpers.h"
#include "guidance/aircraft_fix.h"
#include "navdb/completion.h"
#include "navdb/database.h"
#include "navdb/find.h"
#include "navdb/runway_geometry.h"
#include "navdb/user_waypoints.h"
#include "pages/plans/ident_entry.h"
#include "pages/waypoints/navaid_pages.h"
#include "pages/waypoints/sup_form.h"
#include "pages/waypoints/user_store_edit.h"

namespace {

// Idle, the page takes only PULL SCAN and right CRSR. UpdateMask adds the inner knob while PULL
// SCAN is on.
constexpr uint32_t kIdleMask = kKeyPullScan | kKeyRightCursor;
constexpr uint32_t kCursorMask = kRightOuterKnob | kRightInnerKnob | kKeyEnt | kKeyRightCursor |
                                 kKeyPullScan | kKeyClear;
constexpr int kIdentCol = 13;
constexpr int kLastCol = 22;
constexpr int kLabelCol = 18;
constexpr int kCrsrMarkCells = 4;  // "CRSR" of the label "CRSR "
constexpr int kUserPosRow = 4;
constexpr int kPresPosRow = 5;
// Marks that no left page handed an ident over. A value-initialised state would hold 0 instead, so
// it is set explicitly.
constexpr LeftGroup kNoOpener = static_cast<LeftGroup>(-1);
// At most 32 waypoints matching the reference ident are kept for the nearest choice.
constexpr int kMaxReferences = 32;
// The form's distance is in nautical miles and is converted to km for DestinationPoint.
constexpr double kKmPerNm = 1.852;

struct SupState {
  const PointRecord* current;
  bool cursor;
  // row has two meanings. Outside the form, 4 and 5 are the USER POS and PRES POS rows; inside the
  // form, 1..5 are the form rows.
  int row;              // 0 ident field; 4 / 5 the CREATE NEW rows; 1..5 the form rows
  int column;           // ident column 0..4 (screen column 13 + column)
  bool no_match;        // the typed ident matches no SUP waypoint: CREATE NEW is shown
  char ident[kIdentEntryChars + 1];
  bool form;            // the position form is shown
  bool preview;         // the reference's page is shown over the form
  SupForm fields;
  IdentMatch references[kMaxReferences];
  int reference_count;
  IdentMatch reference;  // record nullptr: none
  LeftGroup opener;  // the left page that handed the ident over, or kNoOpener
};
SupState g_sup = {};

// CREATE NEW shows when the typed ident matched nothing or no SUP waypoint is current.
bool CreateNewShown() { return g_sup.no_match || g_sup.current == nullptr; }

const PointRecord* SupRecord(int32_t local) {
  // Negative local indexes are user slots, and non-negative ones are database supplemental
  // records.
  if (local < 0) return UserSlot(local);
  return static_cast<const PointRecord*>(RecordAt(kSupplemental, local));
}

// Falls back to the first user waypoint of the SUP kind when the database holds no supplementals;
// can be nullptr.
const PointRecord* FirstSup() {
  if (KindCount(kSupplemental) > 0) return SupRecord(0);
  return UserRecordOfType(kSupplemental, 0);
}

void SetIdentFrom(const char* text) {
  // Pads with blanks, then copies up to kIdentEntryChars characters. A null text leaves the ident
  // all blanks.
  std::memset(g_sup.ident, ' ', kIdentEntryChars);
  g_sup.ident[kIdentEntryChars] = '\0';
  for (int i = 0; i < kIdentEntryChars && text != nullptr && text[i] != '\0'; ++i) g_sup.ident[i] = text[i];
}

// The ident typed so far (up to and including the column), blanks cut.
void TypedIdent(char* out) {
  // Example: ident "AB   " with column 1 gives "AB".
  CopyChars(g_sup.ident, out, g_sup.column + 1);
  CutAtBlank(out);
}

// With the cursor off and PULL SCAN on the inner knob browses the list.
void UpdateMask() {
  if (g_sup.cursor) {
    g_sup_page_mask = kCursorMask;
  } else {
    g_sup_page_mask = kIdleMask | (PullScanOn() ? kRightInnerKnob : 0u);
  }
}

// The SUP list: the database's supplemental records, then the user waypoints of the SUP kind.
int32_t SupListCount() { return KindCount(kSupplemental) + UserTypeCount(kSupplemental); }

// Indexes past the database records continue into the user waypoints of the SUP kind.
const PointRecord* SupListAt(int32_t i) {
  const int32_t n = KindCount(kSupplemental);
  if (i < 0) return nullptr;
  if (i < n) return SupRecord(i);
  return UserRecordOfType(kSupplemental, i - n);
}

// The place of current on the list, or -1.
int32_t SupListIndexOfCurrent() {
  if (g_sup.current == nullptr) return -1;
  const int32_t count = SupListCount();
  for (int32_t i = 0; i < count; ++i)
    if (SupListAt(i) == g_sup.current) return i;
  return -1;
}

// Inner knob with PULL SCAN on and the cursor off: the next or previous waypoint of the list;
// nothing past either end.
void Browse(int step) {
  const int32_t count = SupListCount();
  if (count <= 0) return;
  const int32_t at = SupListIndexOfCurrent();
  // A current waypoint not on the list starts at index 0 whichever way the knob turned. The ends
  // do not wrap.
  int32_t next = at < 0 ? 0 : at + step;
  if (next < 0 || next >= count) return;
  g_sup.current = SupListAt(next);
}

void LeaveCursor() {
  // The ENT prompt is cleared only if the cursor had been on.
  if (g_sup.cursor) SetEntPromptB(false);
  g_sup.cursor = false;
  g_sup.row = 0;
  g_sup.form = false;
  g_sup.preview = false;
  g_sup.no_match = false;
  g_sup.opener = kNoOpener;
  UpdateMask();
}

void PromptB() {
  bool on = false;
  if (g_sup.form) {
    const SupForm& f = g_sup.fields;
    // In the form the prompt shows while editing, while previewing, or on row 1 once matches
    // exist.
    on = f.editing || g_sup.preview || (g_sup.row == 1 && g_sup.reference_count > 0);
    // On row 3, also once rows 1-3 are complete and a reference has been chosen, which is when ENT
    // creates by radial and distance.
    if (g_sup.row == 3)
      on = on || (SupFormRowComplete(f, 1) && SupFormRowComplete(f, 2) && SupFormRowComplete(f, 3) &&
                  g_sup.reference.record != nullptr);
    if (g_sup.row == 5) on = on || (SupFormRowComplete(f, 4) && SupFormRowComplete(f, 5));
  } else {
    // Outside the form, only the two creation rows take ENT.
    on = g_sup.row == kUserPosRow || g_sup.row == kPresPosRow;
  }
  SetEntPromptB(on);
}

void DrawCreateNew() {
  PutText(0, 12, 0, " %-10.10s", g_sup.cursor ? g_sup.ident : "");
  if (g_sup.form) {
    for (int row = 1; row <= 5; ++row) PutText(row, 12, 0, "%s", g_sup.fields.text[row]);
  } else {
    PutText(1, 12, 0, "%-11s", "");
    PutText(2, 12, 0, "CREATE NEW ");
    PutText(3, 12, 0, "WPT AT:    ");
    PutText(4, 12, 0, "USER POS?  ");
    PutText(5, 12, 0, "PRES POS?  ");
  }
}

// Inverse from the row's first to last editable cell, including the second cell of a trailing
// pair. Row 2 for example spans columns 17-21.
void DrawFormAttributes() {
  int n = 0;
  const SupCell* cells = SupFormCells(g_sup.row, &n);
  if (cells == nullptr) return;
  int first = cells[0].col;
  int last = cells[n - 1].col + (cells[n - 1].kind == kCellPair ? 1 : 0);
  SetAttr(g_sup.row, first, last - first + 1, kAttrInverse);
  // While editing, the cell under the cursor blinks; a pair blinks both of its cells.
  if (g_sup.fields.editing) {
    const SupCell& c = cells[g_sup.fields.cell];
    SetAttr(g_sup.row, c.col, c.kind == kCellPair ? 2 : 1, kAttrBlinkInverse);
  }
}

void Draw() {
  // The preview shows the reference's own page alone, in place of the SUP page.
  if (g_sup.preview) {
    ShowWaypointPage(WaypointRef{g_sup.reference.record, g_sup.reference.kind}, false);
    return;
  }
  // Clears the attributes of the previous draw before new ones are set.
  for (int row = 0; row < 6; ++row) SetAttr(row, 12, 11, 0);
  SetAttr(6, kLabelCol, 5, 0);
  if (CreateNewShown()) {
    DrawCreateNew();
  } else {
    IntPageDraw(g_sup.current, "SUP  ");
    // With the cursor on, the typed ident covers the one the shown waypoint carries.
    if (g_sup.cursor) PutText(0, kIdentCol, 0, "%-5.5s", g_sup.ident);
  }
  PutText(6, kLabelCol, 0, "%s", g_sup.cursor ? "CRSR " : "SUP  ");
  if (!g_sup.cursor) return;
  // As on every waypoint page: the four cells "CRSR" inverse while the cursor is on.
  SetAttr(6, kLabelCol, kCrsrMarkCells, kAttrInverse);
  if (g_sup.row == 0) {
    SetAttr(0, kIdentCol + g_sup.column, 1, kAttrInverse);
  } else if (g_sup.form) {
    DrawFormAttributes();
  } else {
    SetAttr(g_sup.row, 12, 11, kAttrInverse);
  }
}

// Tells the page that handed the ident over, when it is still on view, that its waypoint exists.
void TellOpener(LeftGroup opener) {
  // Only FPL and direct-to are told, and only when the page that asked is still the left page on
  // view.
  if (opener == kNoOpener || LeftGroupType() != opener) return;
  if (opener == kLeftFpl || opener == kLeftDirectTo) SendToLeftPage(opener, kEventUserWaypointCreated);
}

void Create(double lat, double lon) {
  char ident[kIdentEntryChars + 1];
  CopyChars(g_sup.ident, ident, kIdentEntryChars);
  CutAtBlank(ident);
  if (ident[0] == '\0') return;  // a user waypoint always has an ident
  int32_t local = 0;
  UserEditResult result = CreateUserWaypoint(kSupplemental, ident, lat, lon, &local);
  // A full store stops creation with "USR DB FULL". A write that did not finish shows "NOT
  // WRITTEN", and any result other than done leaves the cursor as it was.
  if (result == kUserEditFull) {
    ShowStatusText("USR DB FULL");
    return;
  }
  if (result == kUserEditNotWritten) ShowStatusText("NOT WRITTEN");
  if (result != kUserEditDone) return;
  // The new waypoint is current and the cursor off before the page that asked for it is told,
  // so that page reads the waypoint from SupPageCurrent.
  LeftGroup opener = g_sup.opener;
  g_sup.current = UserSlot(local);
  LeaveCursor();
  TellOpener(opener);
}

void StepIdent(int step) {
  char* c = &g_sup.ident[g_sup.column];
  *c = static_cast<char>(step > 0 ? NextIdentChar(static_cast<unsigned char>(*c))
                                  : PrevIdentChar(static_cast<unsigned char>(*c)));
  // Every character after the stepped one is blanked, so the search uses the prefix typed so far.
  for (int i = g_sup.column + 1; i < kIdentEntryChars; ++i) g_sup.ident[i] = ' ';
  char typed[kIdentEntryChars + 1];
  TypedIdent(typed);
  int32_t count = 0;
  const int32_t* found = FindByIdent(kSupplemental, typed, &count);
  // Only the first match counts. It becomes current, and its full ident replaces the typed one.
  const PointRecord* match = found != nullptr && count > 0 ? SupRecord(found[0]) : nullptr;
  g_sup.no_match = match == nullptr;
  if (match != nullptr) {
    g_sup.current = match;
    SetIdentFrom(match->ident);
  }
}

void EnterCreationRow(int row) {
  g_sup.row = row;
  g_sup.form = false;
  g_sup.preview = false;
}

void IdentOuterKnob(int code) {
  bool forward = code == kKeyRightOuterForward;
  if (g_sup.row == 0) {
    // Forward advances the column only past a non-blank character and never past the last column.
    if (forward && g_sup.ident[g_sup.column] != ' ' && g_sup.column < kIdentEntryChars - 1) {
      ++g_sup.column;
    } else if (!forward && g_sup.column > 0) {
      --g_sup.column;
    } else if (CreateNewShown() && g_sup.ident[0] != ' ') {
      EnterCreationRow(forward ? kUserPosRow : kPresPosRow);
    }
  } else if (g_sup.row == kUserPosRow) {
    // The creation rows cycle with the ident field: forward goes ident, USER POS, PRES POS, ident.
    g_sup.row = forward ? kPresPosRow : 0;
  } else {
    g_sup.row = forward ? 0 : kUserPosRow;
  }
}

// Keeps the page row and the form's row in step. It starts at the first cell and leaves editing.
void SelectFormRow(int row) {
  g_sup.row = row;
  g_sup.fields.row = row;
  g_sup.fields.cell = 0;
  g_sup.fields.editing = false;
}

void FormOuterKnob(int code) {
  if (g_sup.preview) return;
  bool forward = code == kKeyRightOuterForward;
  if (g_sup.fields.editing) {
    int n = 0;
    SupFormCells(g_sup.row, &n);
    // While editing, the knob cycles the row's cells. Adding n - 1 steps back one without going
    // negative.
    g_sup.fields.cell = (g_sup.fields.cell + (forward ? 1 : n - 1)) % n;
  } else {
    // Otherwise the rows cycle 1..5: forward 5 gives 1, and back 1 gives (4 % 5) + 1 = 5.
    SelectFormRow(forward ? g_sup.row % 5 + 1 : (g_sup.row + 3) % 5 + 1);
  }
}

void LookUpReference() {
  char typed[kIdentEntryChars + 1];
  // Looks up the reference by the characters dialled up to the cursor cell.
  CopyChars(&g_sup.fields.text[1][18 - kSupFormFirstCol], typed, g_sup.fields.cell + 1);
  CutAtBlank(typed);
  g_sup.reference_count = 0;
  int32_t count = 0;
  PackedKey key = 0;
  const GlobalIndex* found = typed[0] != '\0' ? CompleteIdent(typed, &count, &key) : nullptr;
  const Waypoint* first = found != nullptr && count > 0 ? RecordAtGlobal(found[0]) : nullptr;
  // With no completion, the match count stays 0 and row 1 is left as typed.
  if (first == nullptr) return;
  char field[kSupFormCols + 1];
  std::snprintf(field, sizeof field, "%-5.5s", first->ident);
  // The first completion's ident is written into the form. All waypoints with exactly that ident
  // are then collected, up to 32.
  std::memcpy(&g_sup.fields.text[1][18 - kSupFormFirstCol], field, 5);
  IdentEntry exact = {};
  std::memcpy(exact.text, field, kIdentEntryChars);
  g_sup.reference_count = IdentMatches(exact, g_sup.references, kMaxReferences);
}

void FormInnerKnob(int code) {
  if (g_sup.preview) return;
  StepSupFormCell(&g_sup.fields, code == kKeyRightInnerForward ? 1 : -1);
  // Each step on row 1 redoes the lookup, so row 1 always shows a completed ident.
  if (g_sup.row == 1) LookUpReference();
}

void ChooseNearestReference() {
  AircraftFix a = FixOf(StepAircraft());
  double best = 0;
  g_sup.reference = IdentMatch{};
  for (int i = 0; i < g_sup.reference_count; ++i) {
    const Waypoint* w = g_sup.references[i].record;
    double d = GreatCircleDistanceKm(a.lat, a.lon, w->lat, w->lon);
    // The first match is always taken; later ones replace it only when strictly nearer to the
    // aircraft.
    if (g_sup.reference.record == nullptr || d < best) {
      best = d;
      g_sup.reference = g_sup.references[i];
    }
  }
}

bool ReferenceStillTyped() {
  char typed[kIdentEntryChars + 1];
  SupFormReference(g_sup.fields, typed, sizeof typed);
  // Row 1 may have been dialled to a different ident after the reference was chosen, and then the
  // reference no longer counts.
  return g_sup.reference.record != nullptr && std::strcmp(typed, g_sup.reference.record->ident) == 0;
}

void FormEnt() {
  SupForm& f = g_sup.fields;
  // ENT closes the preview and moves on to the next row, from row 1 to row 2.
  if (g_sup.preview) {
    g_sup.preview = false;
    SelectFormRow(g_sup.row % 5 + 1);
    return;
  }
  if (g_sup.row == 1) {
    // On row 1, ENT only opens the preview of the nearest match. It needs a complete row and at
    // least one match.
    if (SupFormRowComplete(f, 1) && g_sup.reference_count > 0) {
      ChooseNearestReference();
      g_sup.preview = true;
    }
    return;
  }
  // ENT on a partly dialled row fills its dashes with zeros. An unset hemisphere stays, so the row
  // stays incomplete.
  if (f.editing && !SupFormRowComplete(f, g_sup.row)) FillSupFormRow(&f, g_sup.row);
  switch (g_sup.row) {
    case 2:
      SelectFormRow(3);
      break;
    case 3:
      // Creates at the radial and distance from the reference when everything is set. Otherwise it
      // moves on to the latitude row.
      if (SupFormRowComplete(f, 1) && SupFormRowComplete(f, 2) && SupFormRowComplete(f, 3) &&
          ReferenceStillTyped()) {
        double lat = 0, lon = 0;
        DestinationPoint(g_sup.reference.record->lat, g_sup.reference.record->lon,
                         SupFormDistanceNm(f) * kKmPerNm, SupFormRadial(f), &lat, &lon);
        Create(lat, lon);
      } else {
        SelectFormRow(4);
      }
      break;
    case 4:
      if (SupFormRowComplete(f, 4)) SelectFormRow(5);
      break;
    case 5:
      if (SupFormRowComplete(f, 4) && SupFormRowComplete(f, 5)) {
        Create(SupFormLatitude(f), SupFormLongitude(f));
      } else {
        // An incomplete position sends the cursor back round to row 1.
        SelectFormRow(1);
      }
      break;
    default:
      break;
  }
}

void FormClr() {
  if (g_sup.preview) {
    // Closing the preview also forgets the chosen reference.
    g_sup.preview = false;
    g_sup.reference = IdentMatch{};
    return;
  }
  // Clears a row only while it is being edited or is complete, and leaves editing.
  if (g_sup.fields.editing || SupFormRowComplete(g_sup.fields, g_sup.row)) {
    ResetSupFormRow(&g_sup.fields, g_sup.row);
    SelectFormRow(g_sup.row);
  }
}

void CreationEnt() {
  // The store capacity is checked before any form opens, so a full store never shows the form.
  if (UserTotal() >= kUserStoreCapacity) {
    ShowStatusText("USR DB FULL");
    return;
  }
  if (g_sup.row == kPresPosRow) {
    AircraftFix a = FixOf(StepAircraft());
    // PRES POS without a fix does nothing.
    if (a.has_fix) Create(a.lat, a.lon);
    return;
  }
  ShowStatusText("ENT LAT/LON");
  g_sup.form = true;
  // USER POS opens the form on the latitude row with no reference.
  ResetSupForm(&g_sup.fields);
  SelectFormRow(kUserPosRow);
  g_sup.reference_count = 0;
  g_sup.reference = IdentMatch{};
  g_sup.preview = false;
}

void CursorKey() {
  // The CRSR key toggles the cursor. Turning it on starts at the ident field with the shown
  // waypoint's ident.
  if (g_sup.cursor) {
    LeaveCursor();
    return;
  }
  g_sup.cursor = true;
  g_sup.row = 0;
  g_sup.column = 0;
  g_sup.form = false;
  g_sup.preview = false;
  g_sup.no_match = false;
  g_sup.opener = kNoOpener;
  SetIdentFrom(g_sup.current != nullptr ? g_sup.current->ident : nullptr);
  UpdateMask();
}

// Busy covers both the creation rows and the form rows. The ident field alone does not count.
bool Busy() { return g_sup.cursor && g_sup.row >= 1 && g_sup.row <= 5; }

}  // namespace

uint32_t g_sup_page_mask = kIdleMask;

namespace {

WaypointRef SupOnView() {
  return {SupPageCurrent(), kSupplemental};
}

bool ShowSup(WaypointRef ref) {
  if (ref.kind != kSupplemental) return false;
  IntPageDraw(static_cast<const PointRecord*>(ref.record), "SUP  ");
  return true;
}

}  // namespace

// It takes the power-off notice too: the database is released then and current must not outlive it.
constinit const PageGroup kSupPageGroup = {.type = kRightSup, .handler = SupPageHandler,
                                           .mask = &g_sup_page_mask,
                                           .notices = kNoticePowerOn | kNoticePowerOff,
                                           .current = SupOnView, .show = ShowSup,
                                           .covers_cursor = SupPreviewShown};

int SupPageHandler(int code) {
  switch (code) {
    case kEventInitialise:
      // Initialise resets all state, and the first SUP waypoint becomes current.
      g_sup = SupState{};
      g_sup.opener = kNoOpener;
      g_sup.current = FirstSup();
      UpdateMask();
      return kPageDone;
    case kSupBusyQuery:
      return Busy() ? 1 : 0;
    case kEventPowerOff:
      // The database is released at power-off, so current must not keep pointing into it.
      g_sup.current = nullptr;
      LeaveCursor();
      return kPageDone;
    case kEventBroughtIntoView:
      if (g_sup.current == nullptr) g_sup.current = FirstSup();
      // The status shows only when nothing is current and no creation is under way.
      if (g_sup.current == nullptr && !g_sup.cursor) ShowStatusText("NO SUP WPTS");
      break;
    case kEventLeftByDirectSelection:
      LeaveCursor();
      return kPageDone;
    case kEventTick:
      break;
    case kKeyRightCursor:
      CursorKey();
      break;
    case kKeyPullScan:
      // PULL SCAN abandons a creation in progress.
      if (Busy()) LeaveCursor();
      UpdateMask();
      break;
    case kKeyRightOuterForward:
    case kKeyRightOuterBack:
      // Knob, ENT and CLR codes that the state does not use return without drawing.
      if (!g_sup.cursor) return kPageDone;
      if (g_sup.form) {
        FormOuterKnob(code);
      } else {
        IdentOuterKnob(code);
      }
      break;
    case kKeyRightInnerForward:
    case kKeyRightInnerBack:
      if (!g_sup.cursor) {
        if (!PullScanOn()) return kPageDone;
        Browse(code == kKeyRightInnerForward ? 1 : -1);
      } else if (g_sup.form) {
        FormInnerKnob(code);
      } else if (g_sup.row == 0) {
        StepIdent(code == kKeyRightInnerForward ? 1 : -1);
      }
      break;
    case kKeyEnt:
      if (!g_sup.cursor || g_sup.row == 0) return kPageDone;
      if (g_sup.form) {
        FormEnt();
      } else {
        CreationEnt();
      }
      break;
    case kKeyClear:
      if (!g_sup.cursor || g_sup.row == 0 || !g_sup.form) return kPageDone;
      FormClr();
      break;
    default:
      return kPageDone;
  }
  // The ENT prompt is recomputed after every handled code while the cursor is on.
  if (g_sup.cursor) PromptB();
  // PULL SCAN reaches the page also when another page is on view: only the page on view draws.
  if (RightGroupType() == kRightSup) Draw();
  return kPageDone;
}

bool SupPreviewShown() { return g_sup.cursor && g_sup.form && g_sup.preview; }

// Other pages see no current SUP waypoint while a creation is under way.
const PointRecord* SupPageCurrent() { return Busy() ? nullptr : g_sup.current; }

SupStartAnswer SupStartCreation(const char* ident, LeftGroup opener) {
  // Refuses while PULL SCAN is on or a creation is already running.
  if (PullScanOn()) return kSupStartScanOn;
  if (Busy()) return kSupStartBusy;
  LeaveCursor();
  const PointRecord* before = g_sup.current;
  // CursorKey runs with current nulled so it does not copy the shown waypoint's ident. The
  // previous current is then restored, so the SUP page still shows it afterwards.
  g_sup.current = nullptr;
  CursorKey();
  g_sup.current = before;
  SetIdentFrom(ident);
  g_sup.column = 0;
  // Forcing no_match shows CREATE NEW even if the handed-over ident exists.
  g_sup.no_match = true;
  g_sup.opener = opener;
  EnterCreationRow(kUserPosRow);
  SetEntPromptB(true);
  Draw();
  return kSupStartDone;
}

void SupPageDropUser(const Waypoint* w) {
  // Only the waypoint being removed is dropped, and the first SUP waypoint takes its place.
  if (w == nullptr || g_sup.current != w) return;
  g_sup.current = FirstSup();
}
