#include "guidance/nav_pages.h"

int NavPageLeft(int code) { return 0; }
int NavPageRight(int code) { return 0; }

uint32_t g_nav_left_mask = 0x18380;
uint32_t g_nav_right_mask = 0x860;

void NavMapCursorsOff() {}
void NavMapRangeReset() {}
