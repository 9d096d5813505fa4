/*
 * Builds left and right NAV page groups from their handlers and key masks.
 */
#include "guidance/nav_pages.h"

int NavPageLeft(int code) { return 0; }
int NavPageRight(int code) { return 0; }

uint32_t g_nav_left_mask = kKeyEnt | kKeyClear | kKeyLeftCursor | kLeftInnerKnob;
uint32_t g_nav_right_mask = kKeyRightCursor | kRightInnerKnob;

constinit const PageGroup kNavLeftPageGroup = {kLeftNav, NavPageLeft, &g_nav_left_mask, kNoticePowerOn};
// Unlike the left group, the right group registers no power-on notice.
constinit const PageGroup kNavRightPageGroup = {kRightNav, NavPageRight, &g_nav_right_mask};

void NavMapCursorsOff() {}
void NavMapRangeReset() {}
