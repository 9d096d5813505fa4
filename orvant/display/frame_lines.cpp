/*
 * Draws the window frame lines with the render state's pens, placed from the mode line's top as
 * given by ModeLineTop. Layouts other than split and full return without drawing, and only split
 * adds the divider between the windows.
 */
#include "display/frame_lines.h"

#include "display/render_state.h"
#include "platform/platform.h"
#include "core/device_state.h"

namespace {
void HorizontalLine(plat::Canvas* c, int x1, int x2, int y) {
  plat::MoveTo(c, x1, y);
  plat::LineTo(c, x2, y);
}
void VerticalLine(plat::Canvas* c, int x, int y1, int y2) {
  plat::MoveTo(c, x, y1);
  plat::LineTo(c, x, y2);
}
}  // namespace

void DrawFrameLines(int32_t layout) {
  if (layout != kLayoutSplit && layout != kLayoutFull) return;
  RenderState& r = Render();
  plat::Canvas* c = r.canvas;
  const int left = r.origin_x, right = r.width - r.origin_x;
  const int y0 = ModeLineTop(r);
  const int half = r.cw / 2;
  // The background-coloured lines at y0 and y0 + 2 keep a clear pixel on either side of the
  // text-coloured separator at y0 + 1.
  plat::SelectPen(c, r.background_pen);
  HorizontalLine(c, left, right, y0);
  HorizontalLine(c, left, right, y0 + 2);
  plat::SelectPen(c, r.text_pen);
  HorizontalLine(c, left, right, y0 + 1);
  // The mode line's three fields, divided through the middle of columns 5 and 17.
  const int bottom = r.height - r.origin_y;
  // These dividers run from the separator down to height - origin_y. For example, with cw 12 they
  // sit at origin_x + 66 and origin_x + 210.
  VerticalLine(c, r.origin_x + 5 * r.cw + half, y0 + 1, bottom);
  VerticalLine(c, r.origin_x + 17 * r.cw + half, y0 + 1, bottom);
  if (layout == kLayoutSplit)  // between the page windows, through column 11
    VerticalLine(c, r.origin_x + 11 * r.cw + half, r.origin_y, y0 + 1);
}
