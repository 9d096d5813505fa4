/*
 * Wraps a region of the caller's pixel buffer in a temporary Cairo image surface, draws into it
 * and destroys it, so the drawing lands directly in the caller's memory. RGB24 uses a native
 * 32-bit word per pixel with the top byte unused, matching 0x00RRGGBB.
 */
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
  // For a 22-pixel band the font is 13.2 pixels and the baseline sits at 15.84.
  cairo_set_font_size(cr, height * 0.6);
  cairo_set_source_rgb(cr, 0.85, 0.85, 0.80);
  cairo_move_to(cr, 6, height * 0.72);
  cairo_show_text(cr, text.c_str());
  cairo_destroy(cr);
  cairo_surface_flush(s);
  cairo_surface_destroy(s);
}

void DrawTextLines(uint32_t* pixels, int width, int limit_x, int limit_y, int line_height,
                   const std::vector<std::string>& lines) {
  if (pixels == nullptr || width <= 0 || limit_x <= 0 || limit_y <= 0 || line_height <= 0) return;
  cairo_surface_t* s = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_RGB24, limit_x < width ? limit_x : width,
      limit_y, width * 4);
  cairo_t* cr = cairo_create(s);
  cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, line_height * 0.75);
  cairo_set_source_rgb(cr, 1.0, 1.0, 0.95);
  for (size_t i = 0; i < lines.size() && static_cast<int>(i + 1) * line_height <= limit_y; ++i) {
    cairo_move_to(cr, 6, static_cast<double>(i) * line_height + line_height * 0.8);
    cairo_show_text(cr, lines[i].c_str());
  }
  cairo_destroy(cr);
  cairo_surface_flush(s);
  cairo_surface_destroy(s);
}

}  // namespace trainer
