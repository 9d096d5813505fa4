#include "pages/oth_page.h"

uint32_t g_oth_page_mask = 0x10000;

int OthPageHandler(int) { return 0; }
