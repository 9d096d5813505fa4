#include "guidance/dt_pages.h"

int DtPageHandler(int code) { return 0; }
void FlightTimerStep() {}
