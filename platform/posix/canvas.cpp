// The posix canvas: wrapping a surface, pens, brushes, current colours and modes.
#include <cstdlib>
#include <new>

#include "posix/canvas_state.h"

namespace plat {

void SetSourceColour(cairo_t* cr, uint32_t rgb) {
  cairo_set_source_rgb(cr, (rgb & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                       ((rgb >> 16) & 0xFF) / 255.0);
}

Canvas* CanvasFromDC(void* dc) {
  PlatformSurface* s = SurfaceFromDC(dc);
  if (s == nullptr) return nullptr;
  auto* c = new (std::nothrow) Canvas{};
  if (c == nullptr) return nullptr;
  c->surface = s;
  c->target = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(s->pixels),
                                                  CAIRO_FORMAT_RGB24, s->width, s->height,
                                                  s->stride * 4);
  c->cr = cairo_create(c->target);
  if (cairo_status(c->cr) != CAIRO_STATUS_SUCCESS) {
    cairo_destroy(c->cr);
    cairo_surface_destroy(c->target);
    delete c;
    return nullptr;
  }
  // Hard pixel edges for every shape: what GDI draws with its cosmetic pens and solid brushes.
  cairo_set_antialias(c->cr, CAIRO_ANTIALIAS_NONE);
  // A fresh device context's state in GDI: black text on an opaque white background, a black
  // one-pixel pen and a white brush.
  c->pen = Pen{1, 0x000000};
  c->brush = Brush{0xFFFFFF};
  c->text_rgb = 0x000000;
  c->back_rgb = 0xFFFFFF;
  c->back_transparent = false;
  c->cp1251 = reinterpret_cast<iconv_t>(-1);
  return c;
}

void ReleaseCanvas(Canvas* c) {
  if (c == nullptr) return;
  if (c->font.scaled) cairo_scaled_font_destroy(c->font.scaled);
  if (c->cp1251 != reinterpret_cast<iconv_t>(-1)) iconv_close(c->cp1251);
  cairo_destroy(c->cr);
  cairo_surface_flush(c->target);
  cairo_surface_destroy(c->target);
  delete c;
}

Pen* CreatePen(int width, uint32_t rgb) {
  // GDI draws a zero-width pen one pixel wide; negative widths are treated the same way.
  return new (std::nothrow) Pen{width < 1 ? 1 : width, rgb & 0xFFFFFF};
}
void DeletePen(Pen* p) { delete p; }

Brush* CreateBrush(uint32_t rgb) { return new (std::nothrow) Brush{rgb & 0xFFFFFF}; }
void DeleteBrush(Brush* b) {
  if (b != StockBlackBrush()) delete b;
}
Brush* StockBlackBrush() {
  static Brush black{0x000000};
  return &black;
}

void SelectPen(Canvas* c, Pen* p) {
  if (c && p) c->pen = *p;
}
void SelectBrush(Canvas* c, Brush* b) {
  if (c && b) c->brush = *b;
}
void SetTextColour(Canvas* c, uint32_t rgb) {
  if (c) c->text_rgb = rgb & 0xFFFFFF;
}
void SetBackColour(Canvas* c, uint32_t rgb) {
  if (c) c->back_rgb = rgb & 0xFFFFFF;
}
void SetBackTransparent(Canvas* c, bool transparent) {
  if (c) c->back_transparent = transparent;
}
void MoveTo(Canvas* c, int x, int y) {
  if (c == nullptr) return;
  c->cur_x = x;
  c->cur_y = y;
}

}  // namespace plat
