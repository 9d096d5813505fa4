#include "pages/auxiliary/msg_page.h"

#include "core/device_state.h"
#include "core/key_event.h"
#include "core/page_services.h"
#include "display/screen_buffer.h"

uint32_t g_msg_page_mask = kKeyMessage;

constinit const PageGroup kMsgPageGroup = {kLeftMsg, MsgPageHandler, &g_msg_page_mask};

namespace {

ScreenBuffer g_covered;      // the screen the page covers while open
int32_t g_covered_layout = 0;

// The newest message on row 0 (taken off the list), rows 1-5 blank (rows 0-5 when there was
// none), the mode line's outer fields blank; published.
void ShowNextMessage() {
  char text[kMaxTextChars + 1];
  int first_blank = 0;
  if (TakeNewestMessage(text)) {
    PutText(0, 0, 0, "%-23s", text);
    first_blank = 1;
  }
  for (int row = first_blank; row <= 5; ++row) PutText(row, 0, 0, "%23s", "");
  PutText(6, 0, 0, "%6s", "");
  PutText(6, 17, 0, "%6s", "");
  Publish();
}

}  // namespace

int MsgPageHandler(int code) {
  switch (code) {
    case kEventBroughtIntoView:
      SaveScreenTo(&g_covered);
      g_covered_layout = LayoutMode();
      SetLayoutMode(kLayoutFull);
      ShowNextMessage();
      SetMsgPending(false);
      return kPageDone;
    case kKeyMessage:
      if (MessageCount() == 0) return kPageNothingLeft;
      ShowNextMessage();
      if (MessageCount() == 0) SetMsgPending(false);
      return kPageDone;
    case kEventMessageClose:
      RestoreScreenFrom(&g_covered);
      SetLayoutMode(g_covered_layout);
      SetMsgPending(false);
      return kPageDone;
    case kEventInitialise:
    case kEventPowerOff:
      ClearMessages();
      return kPageDone;
    default:
      return kPageDone;
  }
}
