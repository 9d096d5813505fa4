// The combined map's screen grid (both windows on NAV 5): which character cells the map, the
// page's text column, the range label, the right menu, the scan ident and the MSG indication
// take. Shared by the layout's painting and the text areas that map labels keep clear of.
// Simulator's thread, inside a paint.
#pragma once

#include "display/render_state.h"
#include "display/screen_buffer.h"

namespace combined_map {

constexpr int kMapFirstColumn = 8;
constexpr int kMapColumns = 15;
constexpr int kTextColumns = 7;
constexpr int kRangeColumns = 4;
constexpr int kMenuFirstColumn = 15;
constexpr int kMenuRows = 4;
constexpr int kScanColumn = 18;
constexpr int kScanColumns = 5;
constexpr int kMsgRow = 5;
constexpr int kMsgColumns = 3;

// A cell of the screen being painted.
inline const ScreenCell& Cell(const RenderState& r, int row, int col) {
  return r.paint.cells[row * kScreenColumns + col];
}

}  // namespace combined_map
