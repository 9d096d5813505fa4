// The MSG page (left group kLeftMsg): shows the message list one message at a time over the
// whole screen. Opened and closed by the dispatcher's MSG key handling. Worker thread.
//
// Events: kEventBroughtIntoView opens it (save the screen and the layout mode, full-width layout,
// show the newest message, MSG pending off); the MSG key shows the next message (answers
// kPageNothingLeft when the list was already empty, so the dispatcher closes the page);
// kEventMessageClose closes it (restore the screen and the layout mode, MSG pending off);
// kEventInitialise and kEventPowerOff empty the list; kEventTick nothing. Other codes: nothing,
// answers kPageDone.
#pragma once

#include <cstdint>

#include "core/page_contract.h"

int MsgPageHandler(int code);
// Accepted-codes mask: the MSG key.
extern uint32_t g_msg_page_mask;

// The MSG page's group entry (left window, reached with its key).
extern const PageGroup kMsgPageGroup;
