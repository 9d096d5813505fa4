/*
 * Defines the Direct-To group entry: left slot, handler, key mask and power-off notice.
 */
#include "guidance/direct_to_page.h"

int DirectToPageHandler(int code) { return 0; }
void RefreshScanList() {}
void ResetScanList() {}

uint32_t g_direct_to_mask = kKeyEnt | kKeyClear | kLeftInnerKnob | kLeftOuterKnob;

constinit const PageGroup kDirectToPageGroup = {kLeftDirectTo, DirectToPageHandler, &g_direct_to_mask, kNoticePowerOff};
