#include "guidance/fpl_pages.h"

uint32_t g_fpl_page_mask = 0x18380;

int FplPageHandler(int) { return 0; }

void EndFpl0Edit() {}
