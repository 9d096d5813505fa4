// The SET pages.
#include "pages/setup/set_pages.h"

#include <cstdlib>

#include "builder/build_progress.h"
#include "builder/database_source.h"
#include "builder/navdata_build.h"
#include "builder/scenery_scan.h"
#include "core/key_event.h"
#include "core/page_services.h"
#include "core/settings.h"
#include "core/sim_clock.h"
#include "display/screen_buffer.h"
#include "display/text_helpers.h"
#include "guidance/nav_math.h"
#include "navdb/nearest.h"
#include "pages/setup/database_screens.h"

namespace {

// The cursor-on mask adds the left outer knob; only SET 3 switches to it, so that knob reaches the
// group only while it moves between SET 3 fields.
constexpr uint32_t kMaskCursorOff = kKeyEnt | kKeyClear | kKeyLeftCursor | kLeftInnerKnob;
constexpr uint32_t kMaskCursorOn = kMaskCursorOff | kLeftOuterKnob;
// SET 3 range: 1000 to 5000 ft in 100 ft steps, 41 values; the start value is the upper end.
constexpr int32_t kMinLengthLow = 1000;
constexpr int32_t kMinLengthHigh = 5000;
constexpr int32_t kMinLengthStep = 100;

// Indexed by g_set.surface, which nothing here changes from 0, so SET 3 always shows "HRD".
const char* const kSurfaceTexts[3] = {"HRD", "SFT", "HRD SFT"};
const char* const kMonthNames[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// CRSR on from kIdle arms; ENT while armed builds and moves to kDone; ENT in kDone returns to
// kIdle; CRSR off disarms only from kArmed.
enum UpdateStep { kIdle = 0, kArmed = 1, kDone = 2 };

// These defaults are the power-up state that kEventInitialise restores: SET 1, cursor off, field
// 0, 5000 ft.
struct SetPageState {
  int32_t page = 1;
  bool cursor = false;
  int update_step = kIdle;
  int field = 0;  // SET 3: 0 minimum length, 1 surface
  int32_t min_length_ft = kMinLengthHigh;
  int surface = 0;
};
SetPageState g_set;

// SET 0's view of the database source: where the current files came from (read when the page is
// turned to and after a rebuild) and, while a rebuild is armed with a navigation data folder
// set, which of the two the rebuild reads.
struct Set0Source {
  bool from_navdata = false;
  DatabaseSource current{};
  bool choice_offered = false;
  bool choose_navdata = false;
};
Set0Source g_source;

void RefreshSourceView() {
  // from_navdata decides whether row 2 of SET 0 shows a source line at all.
  g_source.from_navdata = ReadDatabaseSource(&g_source.current);
}

void OfferSourceChoice() {
  // The choice is offered only when a folder is set, and without one choose_navdata stays false,
  // meaning scenery.
  char folder[260];
  g_source.choice_offered = NavdataFolderSetting(folder, sizeof folder);
  g_source.choose_navdata = g_source.choice_offered && NavdataFolderChosen(folder, sizeof folder);
}

void SetMinLength(int32_t feet) {
  // Set3Key's changes go through here so the shown value and the nearest search's limit stay
  // equal.
  g_set.min_length_ft = feet;
  SetNearestMinRunwayFeet(feet);
}

// Row 6 while a cursor is on: " CRSR" in inverse, its first cell plain.
void CursorMode() {
  PutText(6, 0, kAttrInverse, " CRSR");
  SetAttr(6, 0, 1, 0);
}

// ---------------------------------------------------------------- drawing

void DrawSet0() {
  PutText(0, 0, 0, "      U P D A T E      ");
  PutText(1, 0, 0, "   D A T A   B A S E   ");
  // After a rebuild row 2 keeps what its end wrote (a disc area not read) until acknowledged.
  if (!(g_set.cursor && g_set.update_step == kDone)) {
    char line[24] = "";
    if (g_source.from_navdata) DatabaseSourceLine(g_source.current, line);
    PutText(2, 0, 0, "%-23s", line);
  }
  // With the cursor off SET 0 only states its ground condition; the rebuild prompt needs CRSR.
  if (!g_set.cursor) {
    PutText(3, 0, 0, "   O N   G R O U N D   ");
    PutText(4, 0, 0, "        O N L Y        ");
    PutText(5, 0, 0, "%-23s", "");
    PutText(6, 0, 0, "SET 0");
    return;
  }
  // In kDone rows 3 to 5 are not redrawn, so the result Set0Enter wrote stays until ENT
  // acknowledges it.
  if (g_set.update_step == kArmed) {
    PutText(3, 0, 0, "%-23s", "");
    PutText(3, 2, kAttrBlinkInverse, "UPDATE PUBLISHED DB");
    PutText(4, 0, 0, "%-23s", "");
    // With a navigation data folder set, the inner knob chooses what the rebuild reads.
    if (g_source.choice_offered) {
      PutText(4, 4, 0, "FROM: %s", g_source.choose_navdata ? "NAVDATA" : "SCENERY");
      // "FROM: " starts at column 4 and is six cells wide, so the seven cells from column 10 are
      // the chosen word.
      SetAttr(4, 10, 7, kAttrInverse);
    }
    PutText(5, 0, 0, "%-23s", "");
  }
  CursorMode();
}

void DrawSet1() {
  const AircraftSnapshot& ac = StepAircraft();
  double lat = 0, lon = 0;
  PresentPosition(ac, &lat, &lon);
  DegreesMinutes a = SplitDegrees(lat);
  DegreesMinutes o = SplitDegrees(lon);
  PutText(0, 0, 0, "INIT POSN  ");
  PutText(1, 0, 0, "WPT:       ");
  // The sign goes into the hemisphere letter, so degrees print unsigned: two digits of latitude,
  // three of longitude.
  PutText(2, 0, 0, "%c %.2d%c%.2d.%.2d'", lat < 0 ? 'S' : 'N', std::abs(a.degrees), kCharDegree,
          a.minutes, a.hundredths);
  PutText(3, 0, 0, "%c%.3d%c%.2d.%.2d'", lon < 0 ? 'W' : 'E', std::abs(o.degrees), kCharDegree,
          o.minutes, o.hundredths);
  PutText(4, 0, 0, "%3d KT %03d%c", GroundSpeedKnots(ac, kKmhPerKnotSingle),
          RoundDegreesDisplay(ac.heading_mag), kCharDegree);
  PutText(5, 0, 0, "%-11s", "");
  PutText(6, 0, 0, "SET 1");
}

void DrawSet2() {
  SimClock c{};
  ReadSimClock(&c);
  // A month outside 0 to 11 would index past kMonthNames; it is shown as JAN instead.
  int month = (c.month >= 0 && c.month < 12) ? c.month : 0;
  PutText(0, 0, 0, " DATE/TIME ");
  PutText(1, 0, 0, "%-11s", "");
  // % 100 keeps each field at two digits; std::abs because a negative year leaves a negative
  // remainder, e.g. -5 % 100 is -5.
  PutText(2, 0, 0, "  %02d %s %02d", c.day % 100, kMonthNames[month], std::abs(c.year % 100));
  PutText(3, 0, 0, "%02d:%02d:%02dUTC", c.hour % 100, c.minute % 100, c.second % 100);
  PutText(4, 0, 0, "CORD UNIV/Z");
  PutText(5, 0, 0, "%-11s", "");
  PutText(6, 0, 0, "SET 2");
}

void DrawSet3() {
  PutText(0, 0, 0, "NEAREST APT");
  PutText(1, 0, 0, " CRITERIA  ");
  PutText(2, 0, 0, "MIN LENGTH:");
  // Right-aligned in ten cells plus the foot mark, so a four-digit length such as 5000 fills
  // columns 6 to 9, the cells the cursor inverts.
  PutText(3, 0, 0, "%10d'", g_set.min_length_ft);
  PutText(4, 0, 0, "SURFACE:   ");
  PutText(5, 0, 0, "%11s", kSurfaceTexts[g_set.surface]);
  if (g_set.cursor) {
    if (g_set.field == 0) {
      SetAttr(3, 6, 4, kAttrInverse);
    } else {
      SetAttr(5, 0, 11, kAttrInverse);
    }
    CursorMode();
  } else {
    PutText(6, 0, 0, "SET 3");
  }
}

void Draw() {
  switch (g_set.page) {
    case 0: DrawSet0(); break;
    case 1: DrawSet1(); break;
    case 2: DrawSet2(); break;
    default: DrawSet3(); break;
  }
}

// ---------------------------------------------------------------- controls

// After every page change: SET 0 holds all controls on a full-width screen; leaving it gives
// them back and returns to the split screen.
void CaptureStep() {
  // held counts only a capture owned by this group, so the step acts only on a change: entering
  // SET 0 captures once, leaving releases once.
  const bool held = ControlsCaptured() && CapturingPage() == kLeftSet;
  if (g_set.page == 0 && !held) {
    SetLayoutMode(kLayoutFull);
    CaptureControls(kLeftSet);
  } else if (g_set.page != 0 && held) {
    ClearScreen();
    SetLayoutMode(kLayoutSplit);
    ReleaseControls();
  }
}

void TurnPage(int code) {
  // Wraps both ways, 3 forward to 0 and 0 back to 3; the handler calls this only while the cursor
  // is off.
  if (code == kKeyLeftInnerForward) {
    g_set.page = g_set.page >= 3 ? 0 : g_set.page + 1;
  } else {
    g_set.page = g_set.page <= 0 ? 3 : g_set.page - 1;
  }
  if (g_set.page == 0) RefreshSourceView();
  CaptureStep();
}

void Set3Key(int code) {
  switch (code) {
    case kKeyLeftCursor:
      g_set.cursor = !g_set.cursor;
      // The mask follows the cursor so the outer knob is accepted only while it can move the SET 3
      // field.
      g_set_page_mask = g_set.cursor ? kMaskCursorOn : kMaskCursorOff;
      break;
    case kKeyLeftOuterForward:
    case kKeyLeftOuterBack:
      if (g_set.cursor) g_set.field = g_set.field == 0 ? 1 : 0;
      break;
    case kKeyLeftInnerBack:
      // Checked before stepping: at 1000 ft a back step would give 900, so nothing changes;
      // likewise at 5000 going forward.
      if (g_set.cursor && g_set.field == 0 && g_set.min_length_ft - kMinLengthStep >= kMinLengthLow) {
        SetMinLength(g_set.min_length_ft - kMinLengthStep);
      }
      break;
    case kKeyLeftInnerForward:
      if (g_set.cursor && g_set.field == 0 &&
          g_set.min_length_ft + kMinLengthStep <= kMinLengthHigh) {
        SetMinLength(g_set.min_length_ft + kMinLengthStep);
      }
      break;
    default:
      break;
  }
}

// CRSR on SET 0: only on the ground and stopped.
void Set0Cursor() {
  const AircraftSnapshot& a = StepAircraft();
  if (a.on_ground == 0) return;
  if (GroundSpeedKnots(a, kKmhPerKnotSingle) != 0) return;  // the whole knots SET 1 shows
  g_set.cursor = !g_set.cursor;
  // Arming only from kIdle and disarming only from kArmed keeps a finished rebuild in kDone across
  // CRSR presses.
  if (g_set.cursor && g_set.update_step == kIdle) {
    g_set.update_step = kArmed;
    OfferSourceChoice();
    SetEntPromptA(true);
  } else if (!g_set.cursor && g_set.update_step == kArmed) {
    g_set.update_step = kIdle;
    SetEntPromptA(false);
  }
}

void Set0Enter() {
  if (g_set.update_step == kArmed) {
    // While the build runs, row 6 reads SET 0 and prompt A is cleared; CursorMode and the prompt
    // come back after it.
    PutText(6, 0, 0, "SET 0");
    SetEntPromptA(false);
    RefreshStatusLine();
    char root[260];
    const char* kept = DatabaseRoot();
    // An empty kept root falls back to the module's path, held in the local buffer for the build
    // call.
    if (kept[0] == '\0') {
      ModulePath(root, sizeof root);
      kept = root;
    }
    BuildReport report;
    bool built = BuildDatabase(kept, &report);
    // Re-read after the build so row 2 reflects the new files once kDone is acknowledged and the
    // page redraws.
    RefreshSourceView();
    if (built) ShowUnreadArea(report.unread_area);
    PutText(3, 0, 0, "  UPDATE PUBLISHED DB  ");
    // A build that could not write its files must not be confirmed as done.
    PutText(4, 0, 0, "%s", built ? "       COMPLITED       " : "DATABASE CRITICAL ERROR");
    PutText(5, 0, 0, "      ACKNOWLEDGE?     ");
    SetAttr(5, 6, 12, kAttrBlinkInverse);
    SetEntPromptA(true);
    CursorMode();
    // Published at once so the result shows without waiting for a tick.
    Publish();
    g_set.update_step = kDone;
  } else if (g_set.update_step == kDone) {
    SetEntPromptA(false);
    g_set.update_step = kIdle;
    g_set.cursor = false;
  }
}

}  // namespace

uint32_t g_set_page_mask = kMaskCursorOff;

constinit const PageGroup kSetPageGroup = {kLeftSet, SetPageHandler, &g_set_page_mask, kNoticePowerOn};

int SetPageHandler(int code) {
  switch (code) {
    case kEventInitialise:
      // Resets page, cursor, rebuild step and source view, and hands the default 5000 ft to the
      // nearest search.
      g_set = SetPageState{};
      g_source = Set0Source{};
      g_set_page_mask = kMaskCursorOff;
      SetNearestMinRunwayFeet(g_set.min_length_ft);
      return 0;
    case kEventTick:
      Draw();
      return 0;
    case kKeyLeftCursor:
      if (g_set.page == 3) Set3Key(code);
      if (g_set.page == 0) Set0Cursor();
      // Key codes come back unchanged whether acted on or not; only the two events answer 0.
      return code;
    case kKeyLeftInnerForward:
    case kKeyLeftInnerBack:
      if (g_set.cursor) {
        if (g_set.page == 3) Set3Key(code);
        // The source toggles only while a rebuild is armed and a folder is set; each toggle is
        // passed on at once.
        if (g_set.page == 0 && g_set.update_step == kArmed && g_source.choice_offered) {
          g_source.choose_navdata = !g_source.choose_navdata;
          ChooseNavdataFolder(g_source.choose_navdata);
        }
      } else {
        TurnPage(code);
      }
      return code;
    case kKeyLeftOuterForward:
    case kKeyLeftOuterBack:
      if (g_set.page == 3) Set3Key(code);
      return code;
    case kKeyEnt:
      if (g_set.page == 0) Set0Enter();
      return code;
    default:
      return code;
  }
}

bool SetPageWantsClearCentre() { return g_set.page == 0; }

int32_t SetPageNumber() { return g_set.page; }
