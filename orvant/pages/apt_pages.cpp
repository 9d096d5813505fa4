#include "pages/apt_pages.h"

uint32_t g_apt_page_mask = 0x4860;

int AptPageHandler(int) { return 0; }
const AirportRecord* AptPageCurrent() { return nullptr; }
void AptPageDrawAt(const AirportRecord*, int, int, const char*) {}
bool AptRunwayDiagramShown() { return false; }
