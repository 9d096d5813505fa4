// The MSG page (left group 1001): shows the message list one message at a time over the whole
// screen. Opened and closed by the dispatcher's MSG key handling. Worker thread.
//
// Events: -4 open (save the screen and the layout mode, full-width layout, show the newest
// message, MSG pending off); 0x20000 next message (answers 1 when the list was already empty,
// so the dispatcher closes the page); -3 close (restore the screen and the layout mode, MSG
// pending off); -10 and -7 empty the list; -9 nothing. Other codes: nothing, answers 0.
#pragma once

#include <cstdint>

#include "core/page_contract.h"

int MsgPageHandler(int code);
// Accepted-codes mask: the MSG key (0x20000).
extern uint32_t g_msg_page_mask;

// The MSG page's group entry (left window, reached with its key).
extern const PageGroup kMsgPageGroup;
