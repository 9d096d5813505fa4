#include "guidance/dt_pages.h"

int DtPageHandler(int code) { return 0; }
void FlightTimerStep() {}

uint32_t g_dt_page_mask = 0x60;
