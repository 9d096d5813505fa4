/*
 * Binds the right D/T slot to its handler, knob mask and power-on notice.
 */
#include "guidance/dt_pages.h"

int DtPageHandler(int code) { return 0; }
void FlightTimerStep(const AircraftSnapshot&) {}

uint32_t g_dt_page_mask = kRightInnerKnob;

constinit const PageGroup kDtPageGroup = {kRightDt, DtPageHandler, &g_dt_page_mask, kNoticePowerOn};
