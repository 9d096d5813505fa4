// The status-line manager: the centre of the mode line (row 6, columns 5-17) with the navigation
// mode, a temporary text, the MSG-pending flag and the two ENT prompts. Worker thread unless
// said.
#pragma once

#include <cstdint>

constexpr uint32_t kTemporaryTextMs = 5000;  // a temporary text is shown this long
constexpr uint32_t kMsgPendingMs = 30000;    // MSG pending goes off by itself after this long

// code: 0 show text for 5 s (inverse, from column 6); 1/2 ENT prompt A on/off; 3 MSG pending on
// (with the combined map's MSG indication), starting its 30 s time-out; 4 MSG pending off;
// 5/6 ENT prompt B on/off; -10 all four states and both times cleared; -9 tick: the temporary
// text expires after more than 4999 ms, MSG pending after more than 29999 ms.
// After any code, in the Operating state only, the centre of the mode line is redrawn and the
// screen published. text is used by code 0 only (nullptr shows nothing new).
void StatusLine(int code, const char* text);

// MSG pending is on.
bool MsgPending();
// The combined map's MSG indication (row 5, columns 8-10 of the combined map). Written by the
// worker, read by the renderer on the simulator's thread without a lock.
bool MsgIndicationOn();
// ENT prompt A or B is on.
bool EntPromptOn();
// A temporary text is being shown.
bool TemporaryTextShown();
