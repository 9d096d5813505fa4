// Drawing of NAV pages 1-4 into one window, and of the combined NAV 1 across the screen, from the
// active leg, the aircraft, VNAV and the nearest VOR. Worker thread.
#pragma once

#include <cstdint>

#include "core/page_contract.h"
#include "guidance/aircraft_fix.h"

// Cursor state the rows show (NAV 3 OBS digits, NAV 4 cursor cell).
struct NavCursorView {
  bool nav3_cursor;   // this window's NAV 3 cursor
  bool nav4_cursor;   // right window only
  int nav4_row;       // 3..5
  int nav4_column;    // screen column 12..21
};

// Page 1..4 of one window (columns 0-10 or 12-22).
void DrawNavPage(PageWindow window, int page, const AircraftFix& a, const NavCursorView& cursor);
// NAV 1 drawn once across both windows.
void DrawCombinedNav1(const AircraftFix& a);
