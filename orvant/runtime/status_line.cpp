/*
 * Keeps the mode line's status in one file-scope StatusState. Every request, including the named
 * setters, passes through StatusLine, which updates the state and then redraws only while the
 * device is Operating. Timers compare tick counts by unsigned subtraction. Redraw gives the
 * temporary text priority over everything, then draws the SET clear or the mode text, then MSG
 * ahead of the ENT prompt.
 */
#include "runtime/status_line.h"

#include <cstring>

#include "core/device_state.h"
#include "display/screen_buffer.h"
#include "guidance/active_route.h"
#include "guidance/nav_math.h"
#include "guidance/nav_mode.h"
#include "platform/platform.h"
#include "runtime/page_arrangement.h"
#include "runtime/page_groups.h"

namespace {

struct StatusState {
  bool text_shown = false;
  // Holds up to kMaxTextChars characters plus the terminator.
  char text[kMaxTextChars + 1] = {};
  uint32_t text_start = 0;  // tick count when the text appeared
  bool msg_pending = false;
  uint32_t msg_start = 0;
  bool prompt_a = false;
  bool prompt_b = false;
};

StatusState g_status;

void MsgPendingTo(bool on) {
  g_status.msg_pending = on;
  // Each on-request restarts the 30 s, even when MSG was already pending. Turning it off leaves
  // msg_start as it was.
  if (on) g_status.msg_start = plat::TickCount();
}

void DrawModeText() {
  if (NavigationMode() == kModeLeg) {
    PutText(6, 6, kAttrSmall, "ENR-LEG ");
  } else if (LegActive()) {
    // The rounded OBS course is shown as three zero-padded digits, so 46 appears as "ENR:046".
    PutText(6, 6, kAttrSmall, "ENR:%03d ", RoundDegreesDisplay(ObsCourse()));
  } else {
    PutText(6, 6, kAttrSmall, "ENR:--- ");
  }
}

void BlankCell(int row, int col) {
  // Each cell is written only when it differs from a blank with no attribute.
  if (GetChar(row, col) != ' ') PutChar(row, col, ' ');
  if (GetAttr(row, col) != 0) SetAttr(row, col, 1, 0);
}

void Redraw() {
  const bool combined_map = CombinedMapShown();
  // While a text is shown it hides the mode text, MSG and the prompts, and the early return skips
  // the edge blanking.
  if (g_status.text_shown) {
    PutText(6, 6, kAttrInverse, "%s", g_status.text);
    Publish();
    return;
  }
  // SET 0 clears the centre only while the SET group is on view.
  if (LeftGroupType() == kLeftSet && NavigatorPages().set_clears_status_centre()) {
    // Eighteen spaces from column 5 cover the whole centre.
    PutText(6, 5, 0, "%18s", "");
  } else if (!combined_map) {
    DrawModeText();
  }
  if (g_status.msg_pending) {
    // On the combined map, MSG moves to row 5, column 8, and the prompts are not drawn.
    if (combined_map) {
      PutText(5, 8, kAttrBlinkInverse, "MSG");
    } else {
      PutText(6, 14, kAttrBlinkInverse, "MSG");
    }
  } else if (g_status.prompt_a || g_status.prompt_b) {
    PutText(6, 14, kAttrBlink, "ENT");  // the same plain blinking prompt as every other screen's
  } else if (!combined_map) {
    PutText(6, 14, 0, "   ");
  }
  if (!combined_map) {
    // Columns 5 and 17 frame the mode text at 6 to 13 and MSG or ENT at 14 to 16.
    BlankCell(6, 5);
    BlankCell(6, 17);
  }
  Publish();
}

}  // namespace

void StatusLine(StatusRequest request, const char* text) {
  switch (request) {
    case kStatusShowText:
      // A null or empty text is ignored, and any text already shown keeps its timer.
      if (text != nullptr && text[0] != '\0') {
        std::strncpy(g_status.text, text, kMaxTextChars);
        // strncpy leaves no terminator when the source fills the buffer, so one is written
        // explicitly.
        g_status.text[kMaxTextChars] = '\0';
        g_status.text_shown = true;
        g_status.text_start = plat::TickCount();
      }
      break;
    case kStatusPromptAOn: g_status.prompt_a = true; break;
    case kStatusPromptAOff: g_status.prompt_a = false; break;
    case kStatusMsgPendingOn: MsgPendingTo(true); break;
    case kStatusMsgPendingOff: MsgPendingTo(false); break;
    case kStatusPromptBOn: g_status.prompt_b = true; break;
    case kStatusPromptBOff: g_status.prompt_b = false; break;
    case kStatusReset:
      g_status = StatusState{};
      break;
    case kStatusTick: {
      uint32_t now = plat::TickCount();
      // Unsigned subtraction survives wrap-around. A start of 4294967000 and a now of 4704 give
      // 5000 ms, which expires the text, since the test means at least 5000.
      if (g_status.text_shown && now - g_status.text_start > kTemporaryTextMs - 1) {
        g_status.text_shown = false;
      }
      if (g_status.msg_pending && now - g_status.msg_start > kMsgPendingMs - 1) {
        MsgPendingTo(false);
      }
      break;
    }
  }
  // Outside Operating, requests still change the state but nothing is drawn.
  if (CurrentDeviceState() == kDeviceOperating) Redraw();
}

bool MsgPending() { return g_status.msg_pending; }
bool EntPromptOn() { return g_status.prompt_a || g_status.prompt_b; }

void ShowStatusText(const char* text) { StatusLine(kStatusShowText, text); }
void SetEntPromptA(bool on) { StatusLine(on ? kStatusPromptAOn : kStatusPromptAOff, nullptr); }
void SetEntPromptB(bool on) { StatusLine(on ? kStatusPromptBOn : kStatusPromptBOff, nullptr); }
void SetMsgPending(bool on) {
  StatusLine(on ? kStatusMsgPendingOn : kStatusMsgPendingOff, nullptr);
}
void RefreshStatusLine() { StatusLine(kStatusTick, nullptr); }
