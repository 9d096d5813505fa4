/*
 * SetPageHandler returns 0 for every code, and SetPageWantsClearCentre always returns false.
 */
#include "builder/set_pages.h"

int SetPageHandler(int code) { return 0; }

uint32_t g_set_page_mask = 0x18380;

bool SetPageWantsClearCentre() { return false; }
