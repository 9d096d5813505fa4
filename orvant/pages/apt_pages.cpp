/*
 * Registers the APT page group; its handler answers 0, no airport is current, drawing does
 * nothing, no runway diagram shows.
 */
#include "pages/apt_pages.h"

uint32_t g_apt_page_mask = kKeyPullScan | kKeyRightCursor | kRightInnerKnob;

constinit const PageGroup kAptPageGroup = {kRightApt, AptPageHandler, &g_apt_page_mask};

int AptPageHandler(int) { return 0; }
const AirportRecord* AptPageCurrent() { return nullptr; }
void AptPageDrawAt(const AirportRecord*, int, int, const char*) {}
bool AptRunwayDiagramShown() { return false; }
