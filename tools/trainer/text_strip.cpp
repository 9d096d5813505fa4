#include "text_strip.h"

#include <cairo.h>

namespace trainer {

void DrawStatusStrip(uint32_t* pixels, int width, int y, int height, const std::string& text) {
  if (pixels == nullptr || width <= 0 || height <= 0) return;
  cairo_surface_t* s = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels + static_cast<size_t>(y) * width),
      CAIRO_FORMAT_RGB24, width, height, width * 4);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 0.12, 0.12, 0.14);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, height * 0.6);
  cairo_set_source_rgb(cr, 0.85, 0.85, 0.80);
  cairo_move_to(cr, 6, height * 0.72);
  cairo_show_text(cr, text.c_str());
  cairo_destroy(cr);
  cairo_surface_flush(s);
  cairo_surface_destroy(s);
}

}  // namespace trainer
