#include "pages/cal_page.h"

uint32_t g_cal_page_mask = 0x10000;

int CalPageHandler(int) { return 0; }
