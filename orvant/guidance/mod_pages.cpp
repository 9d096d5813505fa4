/*
 * Ties the MOD handler and its accepted-key mask into a left-window page group.
 */
#include "guidance/mod_pages.h"

int ModPageHandler(int code) { return 0; }

uint32_t g_mod_page_mask = kKeyEnt | kKeyClear | kKeyLeftCursor | kLeftInnerKnob;

constinit const PageGroup kModPageGroup = {kLeftMod, ModPageHandler, &g_mod_page_mask, kNoticePowerOn};

