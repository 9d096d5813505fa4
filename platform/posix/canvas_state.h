// The posix canvas: cairo drawing into a PlatformSurface with GDI's model of current objects.
// Shared by canvas.cpp (objects and state), canvas_shapes.cpp (lines, fills) and canvas_text.cpp
// (fonts and text). Simulator's thread only, like every GDI call it stands in for.
#pragma once

#include <cairo.h>
#include <iconv.h>

#include <cstdint>

#include "platform/platform.h"
#include "posix/surface.h"

namespace plat {

struct Font {
  cairo_scaled_font_t* scaled;  // the glyphs at the requested cell size
  int height;                   // cell height in pixels (GDI's tmHeight)
  int width;                    // advance of every character in pixels (tmAveCharWidth)
  int ascent;                   // baseline below the cell's top, in pixels
};

struct Pen {
  int width;  // pixels, at least 1
  uint32_t rgb;
};

struct Brush {
  uint32_t rgb;
};

struct Canvas {
  PlatformSurface* surface;
  cairo_surface_t* target;  // cairo's view of surface->pixels
  cairo_t* cr;
  // Current objects. Pens and brushes are held by value and the font's glyphs by reference, so
  // deleting an object while it is selected leaves the canvas drawing with it, as GDI refuses to
  // delete a selected object.
  Font font;  // font.scaled == nullptr: none made yet (the default font is made on first use)
  Pen pen;
  Brush brush;
  uint32_t text_rgb;
  uint32_t back_rgb;
  bool back_transparent;
  int cur_x, cur_y;  // current position for LineTo
  iconv_t cp1251;    // code page 1251 to UTF-8, opened on first text
};

// cairo source colour from a 0x00BBGGRR value.
void SetSourceColour(cairo_t* cr, uint32_t rgb);

// Makes the glyphs of a fixed-pitch font for a GDI-style request (see CreateFixedFont); false
// when no font could be made.
bool MakeFontGlyphs(Font* f, int height, int width, int weight);

}  // namespace plat
