#include "guidance/mod_pages.h"

int ModPageHandler(int code) { return 0; }

uint32_t g_mod_page_mask = 0x18380;

