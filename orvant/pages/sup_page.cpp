#include "pages/sup_page.h"

int SupPageHandler(int code) { return 0; }

uint32_t g_sup_page_mask = kKeyPullScan | kKeyRightCursor;

constinit const PageGroup kSupPageGroup = {kRightSup, SupPageHandler, &g_sup_page_mask, kNoticePowerOn};

const PointRecord* SupPageCurrent() { return nullptr; }
