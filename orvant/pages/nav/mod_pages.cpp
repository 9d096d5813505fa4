// MOD 1 (LEG) and MOD 2 (OBS): the navigation mode, the OBS course and the CDI scale.
#include "pages/nav/mod_pages.h"

#include "core/page_services.h"
#include "display/screen_buffer.h"
#include "guidance/active_route.h"
#include "guidance/aircraft_fix.h"
#include "guidance/nav_mode.h"

// Starts equal to kBaseMask. UpdateMask adds the left outer knob while the cursor is on.
uint32_t g_mod_page_mask = kKeyEnt | kKeyClear | kKeyLeftCursor | kLeftInnerKnob;

constinit const PageGroup kModPageGroup = {kLeftMod, ModPageHandler, &g_mod_page_mask, kNoticePowerOn};

namespace {

constexpr uint32_t kBaseMask = kKeyEnt | kKeyClear | kKeyLeftCursor | kLeftInnerKnob;
constexpr char kDeg = static_cast<char>(kCharDegree);
constexpr char kPlusMinus = static_cast<char>(177);
// Chooses which field the cursor highlights: the CDI scale on row 5, or the OBS course on row 3.
enum ModField : int32_t { kFieldScale = 0, kFieldObs = 1 };

struct ModState {
  int page;  // 1 LEG, 2 OBS
  bool cursor;
  int field;  // ModField
};
// Starts on the LEG page with the cursor off, and kEventInitialise sets it back to this state.
ModState g_mod = {1, false, kFieldScale};

void Draw() {
  bool obs = NavigationMode() == kModeObs;
  for (int row = 0; row < 6; ++row) SetAttr(row, 0, 11, 0);
  SetAttr(6, 0, 5, 0);
  // Page 1 matches LEG mode and page 2 matches OBS mode. For example, page 2 while in LEG mode
  // gives false, so the page shows "PRESS ENT TO ACTIVATE" and turns on the ENT prompt.
  bool active_here = (g_mod.page == 1) != obs;  // this page's mode is the active one
  PutText(0, 0, 0, "%s", active_here ? "ACTIVE MODE" : "PRESS ENT  ");
  PutText(1, 0, 0, "%s", active_here ? "           " : "TO ACTIVATE");
  PutText(2, 0, 0, "%11s", "");
  if (g_mod.page == 1) {
    PutText(3, 0, 0, "LEG        ");
  } else if (obs) {
    PutText(3, 0, 0, "OBS:%03d%c   ", static_cast<int>(ObsCourse()), kDeg);
  } else {
    PutText(3, 0, 0, "OBS:---%c   ", kDeg);
  }
  PutText(4, 0, 0, "%11s", "");
  PutText(5, 0, 0, "CDI:%c%.2fNM", kPlusMinus, CdiFullScaleNm());
  if (g_mod.cursor) {
    PutText(6, 0, 0, " CRSR");
    SetAttr(6, 1, 4, kAttrInverse);
    if (g_mod.field == kFieldObs) {
      SetAttr(3, 4, 4, kAttrInverse);
    } else {
      SetAttr(5, 5, 4, kAttrInverse);
    }
  } else {
    PutText(6, 0, 0, "MOD %d", g_mod.page);
  }
  SetEntPromptA(!active_here);
}

void UpdateMask() { g_mod_page_mask = kBaseMask | (g_mod.cursor ? kLeftOuterKnob : 0); }

}  // namespace

int ModPageHandler(int code) {
  // Read before the switch. ENT reads the mode again, because the switch may change it.
  bool obs = NavigationMode() == kModeObs;
  switch (code) {
    case kEventInitialise:
      g_mod = ModState{1, false, kFieldScale};
      ResetNavMode();
      UpdateMask();
      return kPageDone;
    case kEventTick:
      Draw();
      return kPageDone;
    case kKeyLeftCursor:
      g_mod.cursor = !g_mod.cursor;
      // The OBS field can be chosen only on page 2 while OBS mode is already active. Otherwise the
      // cursor starts on the scale.
      g_mod.field = (g_mod.page == 2 && obs) ? kFieldObs : kFieldScale;
      break;
    case kKeyLeftOuterForward:
    case kKeyLeftOuterBack:
      if (g_mod.cursor && g_mod.page == 2 && obs)
        g_mod.field = g_mod.field == kFieldObs ? kFieldScale : kFieldObs;
      break;
    case kKeyLeftInnerForward:
    case kKeyLeftInnerBack: {
      bool forward = code == kKeyLeftInnerForward;
      if (!g_mod.cursor) {
        // With the cursor off, either direction of the inner knob flips between the two pages.
        g_mod.page = g_mod.page == 1 ? 2 : 1;
      } else if (g_mod.field == kFieldObs) {
        StepObsCourse(forward ? 1 : -1);
      } else {
        int i = CdiScaleIndex() + (forward ? 1 : -1);
        // Wraps in both directions. Stepping back from index 0 gives (-1 + count) % count, which
        // is the last scale.
        SetCdiScaleIndex((i + kCdiScaleCount) % kCdiScaleCount);
      }
      break;
    }
    case kKeyEnt:
      // ENT changes the mode only from the page whose mode is not active. From the other page it
      // does nothing but redraw.
      if (g_mod.page == 1 && obs) {
        SwitchToLeg(FixOf(StepAircraft()));
      } else if (g_mod.page == 2 && !obs) {
        if (SwitchToObs(FixOf(StepAircraft())) == kObsNoActiveWaypoint) ShowStatusText("NO ACTV WPT");
      }
      // After a switch out of OBS, the cursor falls back to the scale field, because the OBS field
      // is no longer editable.
      if (g_mod.cursor) g_mod.field = (g_mod.page == 2 && NavigationMode() == kModeObs) ? g_mod.field : kFieldScale;
      break;
    default:
      // Codes not handled here return without updating the mask or redrawing.
      return kPageDone;
  }
  UpdateMask();
  Draw();
  return kPageDone;
}
