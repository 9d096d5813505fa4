#include "pages/sup_page.h"

int SupPageHandler(int code) { return 0; }

uint32_t g_sup_page_mask = 0x4800;

const PointRecord* SupPageCurrent() { return nullptr; }
