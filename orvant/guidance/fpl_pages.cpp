#include "guidance/fpl_pages.h"

uint32_t g_fpl_page_mask = kKeyEnt | kKeyClear | kKeyLeftCursor | kLeftInnerKnob;

constinit const PageGroup kFplPageGroup = {kLeftFpl, FplPageHandler, &g_fpl_page_mask};

int FplPageHandler(int) { return 0; }

void EndFpl0Edit() {}
