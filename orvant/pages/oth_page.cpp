/*
 * The OTH group entry: left CRSR masked, handler returns 0.
 */
#include "pages/oth_page.h"

uint32_t g_oth_page_mask = kKeyLeftCursor;

constinit const PageGroup kOthPageGroup = {kLeftOth, OthPageHandler, &g_oth_page_mask};

int OthPageHandler(int) { return 0; }
