/*
 * Draws one screen cell's character with its top-left corner at pixel (x, y) on the renderer's
 * canvas. DrawCellCharacter first selects the text or background pen and brush. It then either
 * draws the font's glyph or builds a symbol from lines, triangles, arcs and ellipses, sized from
 * the cell's w x h and the render state's sw and cw. The small helpers wrap the platform drawing
 * calls. Glyphs and OpaqueSpace both leave the background mode opaque when they return.
 */
#include "display/symbols.h"

#include "display/render_state.h"
#include "display/screen_buffer.h"
#include "platform/platform.h"

namespace {

// A space in the current colours with the cell's background filled.
void OpaqueSpace(plat::Canvas* c, int x, int y) {
  // The mode is opaque so that the space paints the cell's background before a symbol is drawn
  // over it.
  plat::SetBackTransparent(c, false);
  plat::DrawText(c, x, y, " ", 1);
}

void Line(plat::Canvas* c, int x1, int y1, int x2, int y2) {
  plat::MoveTo(c, x1, y1);
  plat::LineTo(c, x2, y2);
}

void Triangle(plat::Canvas* c, plat::Point a, plat::Point b, plat::Point d) {
  const plat::Point pts[3] = {a, b, d};
  plat::Polygon(c, pts, 3);
}

// An unfilled circle: the whole arc of the ellipse in the box.
void Circle(plat::Canvas* c, int left, int top, int right, int bottom) {
  // The arc starts and ends at the same point, the right edge at mid-height, so it closes into a
  // full outline.
  plat::Arc(c, left, top, right, bottom, right, top + (bottom - top) / 2, right,
            top + (bottom - top) / 2);
}

// Text glyphs: the cell's background is filled unless the cell is transparent, in which case the
// background mode is transparent for this one call.
void Glyphs(plat::Canvas* c, int x, int y, const char* text, int len, bool opaque) {
  plat::SetBackTransparent(c, !opaque);
  plat::DrawText(c, x, y, text, len);
  // The mode goes back to opaque so that the next drawing starts from the usual mode.
  plat::SetBackTransparent(c, false);
}

// The right-pointing arrow of '>' and '}'.
void RightArrow(plat::Canvas* c, int x, int y, int w, int h) {
  // The shaft runs at mid-height from the left edge to just short of the middle, and the filled
  // head spans the right half. For example, with w 10 and h 16 the shaft runs x..x+4 at y+7, and
  // the head runs from (x+4, y+2) to (x+9, y+7) to (x+4, y+12).
  Line(c, x, y + h / 2 - 1, x + w / 2 - 1, y + h / 2 - 1);
  Triangle(c, {x + w / 2 - 1, y + h / 4 - 2}, {x + w - 1, y + h / 2 - 1},
           {x + w / 2 - 1, y + h - h / 4});
}

}  // namespace

void DrawDiamondOutlines(int cx, int cy, int n) {
  plat::Canvas* c = Render().canvas;
  // Outlines are drawn from the largest down, each inside the last, so n outlines fill the
  // diamond. For example, n 3 gives half-widths 3, 2 and 1.
  for (int k = n; k >= 1; --k) {
    plat::MoveTo(c, cx - k, cy);
    plat::LineTo(c, cx, cy - k);
    plat::LineTo(c, cx + k, cy);
    plat::LineTo(c, cx, cy + k);
    plat::LineTo(c, cx - k, cy);
  }
}

void DrawCellCharacter(int x, int y, int w, int h, uint8_t ch, bool inverse, bool opaque) {
  RenderState& r = Render();
  plat::Canvas* c = r.canvas;
  // The symbols are drawn with this pen and brush; glyphs use the text and background colours
  // already set for the cell.
  plat::SelectPen(c, inverse ? r.background_pen : r.text_pen);
  plat::SelectBrush(c, inverse ? r.background_brush : r.text_brush);
  const int sw = r.sw, cw = r.cw;
  switch (ch) {
    case kCharDirectTo:  // "D" crossed by a bar that reaches into the next cell
      Glyphs(c, x, y, "D ", 2, opaque);
      // The bar runs to x + w + 1, past the cell's right edge. The next cell is drawn without its
      // background, so the bar stays visible.
      Line(c, x, y + h / 2 - 1, x + w + 1, y + h / 2 - 1);
      return;
    case kCharTriangleDown:
      OpaqueSpace(c, x, y);
      // For example, with h 16 the base lies at y + 6 and the tip at y + 14.
      Triangle(c, {x, y + h / 2 - 2}, {x + w / 2, y + h - 2}, {x + w, y + h / 2 - 2});
      return;
    case kCharTriangleUp:
      OpaqueSpace(c, x, y);
      Triangle(c, {x, y + h / 2 + 2}, {x + w / 2, y + 2}, {x + w, y + h / 2 + 2});
      return;
    case kCharSmallCircle: {
      OpaqueSpace(c, x, y);
      const int cx = x + sw / 2, cy = y + sw / 2;
      Circle(c, cx - sw / 2 + 1, cy - sw / 2 + 1, cx + sw / 2 - 1, cy + sw / 2 - 1);
      return;
    }
    case kCharCircleDot: {
      OpaqueSpace(c, x, y);
      const int cx = x + sw / 2, cy = y + sw / 2;
      Circle(c, cx - cw / 2 + 1, cy - cw / 2 + 1, cx + cw / 2 - 1, cy + cw / 2 - 1);
      plat::Ellipse(c, cx - 1, cy - 1, cx + 1, cy + 1);
      return;
    }
    case kCharDiamond: {
      OpaqueSpace(c, x, y);
      // For example, with cw 12, n is 4. When n is below 2, only the blank space is drawn.
      const int n = cw / 2 - 2;
      if (n >= 2) DrawDiamondOutlines(x + sw / 2, y + sw / 2, n);
      return;
    }
    case kCharGreater:
      Glyphs(c, x, y, ">", 1, opaque);
      return;
    case '<':
      if (opaque) OpaqueSpace(c, x, y);
      Line(c, x + w - 1, y + h / 2 - 1, x + w / 2, y + h / 2 - 1);
      plat::SelectBrush(c, r.text_brush);  // the head is filled with the text colour also in inverse
      Triangle(c, {x + w / 2, y + h / 4 - 2}, {x, y + h / 2 - 1}, {x + w / 2, y + h - h / 4});
      return;
    case '>':
      if (opaque) OpaqueSpace(c, x, y);
      RightArrow(c, x, y, w, h);
      return;
    case '}':
      if (opaque) OpaqueSpace(c, x, y);
      RightArrow(c, x, y, w, h);
      // The rising bar sits on the cell's left edge, from one pixel above the cell down to the
      // arrow's shaft.
      Line(c, x, y - 1, x, y + h / 2 - 1);
      return;
    case '^':
      OpaqueSpace(c, x, y);
      Line(c, x + w / 2 - 1, y + h - 1, x + w / 2 - 1, y + h / 2 - 1);
      // The stem runs from the bottom up to mid-height, and the head fills the top half of the
      // cell.
      Triangle(c, {x, y + h / 2}, {x + w / 2 - 1, y}, {x + w - 1, y + h / 2});
      return;
    case '{':
      if (opaque) OpaqueSpace(c, x, y);
      plat::MoveTo(c, x + w, y + h / 2 - 1);
      plat::LineTo(c, x, y + h / 2 - 1);
      plat::LineTo(c, x, y + h - 1);
      return;
    case '|':
      if (opaque) OpaqueSpace(c, x, y);
      Line(c, x, y - 1, x, y + h - 1);
      return;
    default: {
      // This is one byte with no terminator, and the explicit length 1 goes with it.
      const char text[1] = {static_cast<char>(ch)};
      Glyphs(c, x, y, text, 1, opaque);
      return;
    }
  }
}
