/*
 * Registers the left-window CAL group; its handler ignores each code and returns 0.
 */
#include "pages/cal_page.h"

uint32_t g_cal_page_mask = kKeyLeftCursor;

constinit const PageGroup kCalPageGroup = {kLeftCal, CalPageHandler, &g_cal_page_mask};

int CalPageHandler(int) { return 0; }
