#include "guidance/direct_to_page.h"

int DirectToPageHandler(int code) { return 0; }
void RefreshScanList() {}
void ResetScanList() {}
