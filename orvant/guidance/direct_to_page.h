// The Direct-To page (left window) and its scan list of flight-plan waypoints. Worker thread.
#pragma once

int DirectToPageHandler(int code);
// Operating periodic step and PULL SCAN: bring the scan list up to date.
void RefreshScanList();
// Power-on: empty the scan list.
void ResetScanList();
