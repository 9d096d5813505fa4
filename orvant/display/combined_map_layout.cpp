// The combined map's screen layout (overlays.h): the map over columns 8-22, the page's text
// column at the left, the range label, the right menu, the scan ident and the MSG indication.
#include "display/cell_painter.h"
#include "display/combined_map_grid.h"
#include "display/label_layout.h"
#include "display/overlay_inputs.h"
#include "display/overlays.h"
#include "display/render_state.h"
#include "display/screen_buffer.h"
#include "platform/platform.h"

namespace {

using namespace combined_map;

// The range label: the text of row 6, columns 8-11, up to its first blank or '-'; all four cells
// while it is inverse (the left menu on the range).
void PaintRangeLabel(const RenderState& r, int y) {
  int cells = 0;
  if ((Cell(r, 6, kMapFirstColumn).attributes & kAttrInverse) != 0) {
    cells = kRangeColumns;
  } else {
    while (cells < kRangeColumns) {
      const uint8_t ch = Cell(r, 6, kMapFirstColumn + cells).character;
      if (ch == ' ' || ch == '-') break;
      ++cells;
    }
  }
  for (int i = 0; i < cells; ++i) PaintCellAt(6, kMapFirstColumn + i, y);
}

}  // namespace

void PaintCombinedMapLayoutOf(const MapView& v) {
  using namespace combined_map;
  RenderState& r = Render();
  plat::Canvas* c = r.canvas;
  if (c == nullptr) return;
  const int cw = r.cw, rh = r.rh, ox = r.origin_x, oy = r.origin_y;
  const int map_x = ox + kMapFirstColumn * cw, map_w = kMapColumns * cw;
  const int map_h = kScreenRows * rh + 3;
  plat::FillRect(c, map_x, oy, map_x + map_w, oy + map_h, r.background_brush);
  DrawMapView(v, map_x, map_w, oy, map_h, 1);
  plat::FillRect(c, ox, oy, map_x, oy + map_h, r.background_brush);
  plat::SelectPen(c, r.text_pen);
  const int divider = ox + 7 * cw + cw / 2;
  plat::MoveTo(c, divider, oy);
  plat::LineTo(c, divider, r.height - oy);
  plat::SelectFont(c, r.main_font);
  for (int row = 0; row < kScreenRows; ++row)
    for (int col = 0; col < kTextColumns; ++col) PaintCellAt(row, col, oy + row * rh);
  PaintRangeLabel(r, oy + 6 * rh);
  if (v.state.right_menu != 0) {
    const int left = ox + 14 * cw + cw / 2, bottom = oy + kMenuRows * rh + 1;
    plat::FillRect(c, left, oy, r.width - ox, bottom, r.background_brush);
    for (int row = 0; row < kMenuRows; ++row)
      for (int col = kMenuFirstColumn; col < kScreenColumns; ++col) PaintCellAt(row, col, oy + row * rh);
    plat::SelectPen(c, r.text_pen);
    plat::MoveTo(c, left, oy);
    plat::LineTo(c, left, bottom);
    plat::LineTo(c, r.width - ox, bottom);
  }
  if (v.scan_ident != 0)
    for (int i = 0; i < kScanColumns; ++i) PaintCellAt(6, kScanColumn + i, oy + 6 * rh);
  if (Cell(r, kMsgRow, kMapFirstColumn).character == 'M')
    for (int i = 0; i < kMsgColumns; ++i) PaintCellAt(kMsgRow, kMapFirstColumn + i, oy + kMsgRow * rh);
}

void PaintCombinedMapLayout() {
  static MapView view;  // simulator's thread
  CopyMapView(&view);
  PaintCombinedMapLayoutOf(view);
}
