/*
 * Draws single cells of the render state's paint buffer at pixel places taken from the render
 * origin and the cell pitch. PaintCell and PaintCells work out the row's y with CellY and pass it
 * to PaintCellAt. PaintCellAt reads the cell's attributes and picks the foreground and background
 * colours. It then either draws a small character itself in the small font, reselecting the main
 * font afterwards, or hands the cell to DrawCellCharacter.
 */
#include "display/cell_painter.h"

#include "display/render_state.h"
#include "display/screen_buffer.h"
#include "display/symbols.h"
#include "platform/platform.h"

int CellX(const RenderState& r, int column) { return r.origin_x + column * r.cw; }

int CellY(const RenderState& r, int row) {
  // The last row drops 3 pixels below the grid. For example, with origin_y 10 and rh 20, a last
  // row of 7 sits at 10 + 140 + 3 = 153.
  return r.origin_y + row * r.rh + (row == kScreenRows - 1 ? 3 : 0);
}

void PaintCell(int row, int column) {
  // Only the row is checked here; PaintCellAt rejects a column off the screen.
  if (row < 0 || row >= kScreenRows) return;
  PaintCellAt(row, column, CellY(Render(), row));
}

void PaintCells(int row, int first, int count) {
  // No bounds of its own: columns past the edge are skipped one by one in PaintCellAt.
  for (int i = 0; i < count; ++i) PaintCell(row, first + i);
}

void PaintCellAt(int row, int column, int y) {
  if (row < 0 || row >= kScreenRows || column < 0 || column >= kScreenColumns) return;
  RenderState& r = Render();
  plat::Canvas* c = r.canvas;
  const ScreenCell& cell = r.paint.cells[row * kScreenColumns + column];
  const uint32_t attr = cell.attributes;
  const int x = CellX(r, column);

  // The Direct-To symbol of the previous cell reaches into this one: keep its bar.
  const bool after_direct_to =
      column > 0 && r.paint.cells[row * kScreenColumns + column - 1].character == kCharDirectTo;
  const bool opaque = (attr & kAttrTransparent) == 0 && !after_direct_to;
  const bool inverse = (attr & kAttrInverse) != 0;

  uint32_t fg = inverse ? r.background_colour : r.text_colour;
  uint32_t bg = inverse ? r.text_colour : r.background_colour;
  // In blink phase 1 an inverse cell shows in normal video, and a plain cell shows as a blank.
  if ((attr & kAttrBlink) != 0 && r.blink_phase == 1) {
    fg = r.text_colour;
    bg = r.background_colour;
    if (!inverse) {  // a blinking plain cell is blank in this half of the cycle
      plat::SetTextColour(c, fg);
      plat::SetBackColour(c, bg);
      plat::SetBackTransparent(c, false);
      plat::DrawText(c, x, y, " ", 1);
      return;
    }
  }
  plat::SetTextColour(c, fg);
  plat::SetBackColour(c, bg);
  plat::SetBackTransparent(c, false);

  // The cell is first blanked with an opaque space in the main font, then the small character is
  // drawn over it, centred vertically. For example, with cw 12 and sw 8, a right-aligned character
  // starts at x + 4.
  if ((attr & (kAttrSmallPacked | kAttrSmall)) != 0) {
    plat::DrawText(c, x, y, " ", 1);
    plat::SelectFont(c, r.small_font);
    const int sx = (attr & kAttrSmallPacked) != 0 ? r.origin_x + column * r.sw : x + r.cw - r.sw;
    const int sy = y + r.rh / 2 - r.sh / 2;
    const char text[1] = {static_cast<char>(cell.character)};
    plat::SetBackTransparent(c, !opaque);
    plat::DrawText(c, sx, sy, text, 1);
    plat::SetBackTransparent(c, false);
    plat::SelectFont(c, r.main_font);
    return;
  }
  DrawCellCharacter(x, y, r.cw, r.rh, cell.character, inverse, opaque);
}
