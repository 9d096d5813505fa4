// The status-line manager: the centre of the mode line (row 6, columns 5-17) with the navigation
// mode, a temporary text, the MSG-pending flag and the two ENT prompts. Worker thread unless
// said.
#pragma once

#include <cstdint>

#include "core/key_event.h"
#include "core/page_services.h"

constexpr uint32_t kTemporaryTextMs = 5000;  // a temporary text is shown this long
constexpr uint32_t kMsgPendingMs = 30000;    // MSG pending goes off by itself after this long

// What the status line is asked to do. Pages use the named calls of core/page_services.h
// (ShowStatusText, SetEntPromptA, SetEntPromptB, SetMsgPending, RefreshStatusLine), each of which
// is one of these requests.
enum StatusRequest : int32_t {
  kStatusShowText = 0,       // show text for 5 s (inverse, from column 6)
  kStatusPromptAOn = 1,      // ENT prompt A on
  kStatusPromptAOff = 2,     // ENT prompt A off
  kStatusMsgPendingOn = 3,   // MSG pending on (with the combined map's MSG indication), 30 s
  kStatusMsgPendingOff = 4,  // MSG pending off
  kStatusPromptBOn = 5,      // ENT prompt B on
  kStatusPromptBOff = 6,     // ENT prompt B off
  kStatusReset = kEventInitialise,  // all four states and both times cleared
  kStatusTick = kEventTick,  // the text expires after more than 4999 ms, MSG pending after more
                             // than 29999 ms
};

// After any request, in the Operating state only, the centre of the mode line is redrawn and
// the screen published. text is used by kStatusShowText only (nullptr shows nothing new).
void StatusLine(StatusRequest request, const char* text);

// MSG pending is on.
bool MsgPending();
// ENT prompt A or B is on.
bool EntPromptOn();
