#include "display/renderer.h"

#include "display/cell_painter.h"
#include "display/frame_lines.h"
#include "display/overlays.h"
#include "display/paint_pacing.h"
#include "display/render_objects.h"
#include "display/render_state.h"
#include "display/screen_buffer.h"
#include "platform/platform.h"
#include "core/device_state.h"

namespace {

RenderState g_render;  // simulator's thread

// The screen element: the first child of the gauge's first (background) element.
ELEMENT_STATIC_IMAGE* ScreenElement(GAUGEHDR* gauge) {
  if (gauge == nullptr || gauge->elements_list == nullptr) return nullptr;
  ELEMENT_HEADER* face = gauge->elements_list[0];
  if (face == nullptr || face->next_element == nullptr) return nullptr;
  ELEMENT_HEADER* screen = face->next_element[0];
  if (screen == nullptr || screen->element_type != ELEMENT_TYPE_STATIC_IMAGE) return nullptr;
  return reinterpret_cast<ELEMENT_STATIC_IMAGE*>(screen);
}

// The text origin from the main font's metrics: half the space the 7 x 23 cells leave.
void ComputeOrigin(RenderState* r) {
  plat::TextMetrics m = plat::GetTextMetrics(r->canvas);
  r->origin_x = (r->width - kScreenColumns * m.max_char_width) / 2;
  r->origin_y = (r->height - kScreenRows * m.height) / 2;
  // A face whose widest glyph is wider than its cells (a substitute for the requested face, as
  // wine may choose) leaves no margin rather than a negative one: the cells are laid out at the
  // cell width from the origin, so all 23 columns stay on the screen.
  if (r->origin_x < 0) r->origin_x = 0;
  if (r->origin_y < 0) r->origin_y = 0;
}

// The three background-coloured lines between the page windows and the mode line.
void ClearModeLineGap(RenderState* r) {
  plat::Canvas* c = r->canvas;
  const int y0 = ModeLineTop(*r);
  plat::SelectPen(c, r->background_pen);
  for (int i = 0; i < 3; ++i) {
    plat::MoveTo(c, r->origin_x, y0 + i);
    plat::LineTo(c, r->width - r->origin_x, y0 + i);
  }
  plat::SelectPen(c, r->text_pen);
}

// The map in a window, then the deviation indicator or the runway diagram (both when NAV 1 is in
// the left window and the diagram in the right one), each where the page arrangement puts it.
void DrawOverlays(const RenderState& r, bool combined_map) {
  const ScreenArrangement& a = r.arrangement;
  const int left_x = r.origin_x, right_x = r.origin_x + 12 * r.cw;
  const int window_w = 11 * r.cw, window_h = 6 * r.rh;
  // A right-window picture only when the left window neither owns the screen nor shows MSG.
  const bool right_free = !a.left_owns_screen && !a.left_is_msg;
  if (!combined_map) {
    if (a.left_nav_page == 5)
      DrawMap(left_x, window_w, r.origin_y, window_h, 0);
    else if (a.right_nav_page == 5 && right_free)
      DrawMap(right_x, window_w, r.origin_y, window_h, 0);
  }
  const int row1_y = r.origin_y + r.rh;
  if (a.combined_nav1) {
    DrawDeviation(r.origin_x, row1_y, 1);
  } else if (a.right_nav_page == 1 && right_free) {
    DrawDeviation(right_x, row1_y, 0);
  } else if (a.left_nav_page == 1) {
    DrawDeviation(left_x, row1_y, 0);
    // The left window's needle and the right window's diagram share no pixel: NAV 1 on the left
    // (its usual page) does not blank the diagram page beside it.
    if (a.right_runway_diagram && right_free) DrawAptRunwayDiagram(right_x, window_w, r.origin_y, window_h);
  } else if (a.right_runway_diagram && right_free) {
    DrawAptRunwayDiagram(right_x, window_w, r.origin_y, window_h);
  } else if (CurrentDeviceState() == kDeviceSelfTest &&
             Device().self_test_graphic.load(std::memory_order_relaxed) != 0) {
    DrawDeviation(left_x, row1_y, 0);
  }
}

// A paint on an open canvas: background, cells (or the combined map's layout), the gap above
// the mode line, the overlays and the frame lines; false when the fonts or pens are missing and the
// picture is left unfinished (and not shown).
bool PaintOnCanvas(RenderState* r) {
  plat::Canvas* c = r->canvas;
  const int32_t layout = LayoutMode();
  if (layout == kLayoutNone && CurrentDeviceState() == kDeviceOff) {
    plat::FillRect(c, 0, 0, r->width, r->height, plat::StockBlackBrush());  // switched off
    return true;
  }
  plat::FillRect(c, 0, 0, r->width, r->height, r->background_brush);
  if (r->main_font == nullptr || r->small_font == nullptr || r->background_pen == nullptr ||
      r->text_pen == nullptr) {
    return false;
  }
  plat::SelectFont(c, r->main_font);
  ComputeOrigin(r);
  const bool combined_map = r->arrangement.combined_map;
  if (combined_map) {
    PaintCombinedMapLayout();
  } else {
    for (int row = 0; row < kScreenRows; ++row) PaintCells(row, 0, kScreenColumns);
    ClearModeLineGap(r);
  }
  DrawOverlays(*r, combined_map);
  DrawFrameLines(layout);
  return true;
}

}  // namespace

RenderState& Render() { return g_render; }

void ResetRendererCache() { ReleaseDrawingObjects(&g_render); }

void ReleaseRendererObjects() { ReleaseDrawingObjects(&g_render); }

void PaintScreen(GAUGEHDR* gauge) {
  RenderState& r = g_render;
  if (!PaintDue(&r, plat::TickCount())) return;
  CopyPublishedFrame(&r.paint, &r.arrangement);

  ELEMENT_STATIC_IMAGE* screen = ScreenElement(gauge);
  if (screen == nullptr || screen->hdc == nullptr) return;
  const IMAGE* image = screen->image_data.final_image;
  if (image == nullptr || image->dim.x <= 0 || image->dim.y <= 0) return;

  r.width = image->dim.x;
  r.height = image->dim.y;
  ComputeCellSizes(&r, r.width, r.height);
  EnsureFonts(&r, r.width, r.height);
  r.text_colour = r.paint.cells[0].text_colour;
  r.background_colour = r.paint.cells[0].background_colour;
  EnsurePensAndBrushes(&r, r.text_colour, r.background_colour);

  r.canvas = plat::CanvasFromDC(screen->hdc);
  if (r.canvas == nullptr) return;
  const bool finished = PaintOnCanvas(&r);
  plat::ReleaseCanvas(r.canvas);
  r.canvas = nullptr;
  if (finished) screen->image_flags &= ~static_cast<FLAGS32>(IMAGE_ON_SCREEN);
}
