// The renderer's own state: the element size and colours its drawing objects were made for, the
// fonts, pens and brushes, the cell geometry of the current paint, the blink phase and pacing
// times, and the paint buffer (its private copy of the published screen).
//
// Simulator's thread only (the pre-draw service and the overlays it calls). The overlays of the
// map, the deviation indicator and the runway diagram draw with these sizes and objects.
#pragma once

#include <cstdint>

#include "display/screen_arrangement.h"
#include "display/screen_buffer.h"
#include "platform/platform.h"

struct RenderState {
  // Element size the fonts were made for (0 x 0: none yet).
  int font_width = 0, font_height = 0;
  plat::Font* main_font = nullptr;
  plat::Font* small_font = nullptr;

  // Colour pair the pens and brushes were made for; valid only while pens_made is set.
  bool pens_made = false;
  uint32_t pen_text_colour = 0, pen_background_colour = 0;
  plat::Pen* background_pen = nullptr;  // 1 pixel, background colour
  plat::Pen* text_pen = nullptr;        // 1 pixel, text colour
  plat::Pen* wide_text_pen = nullptr;   // 2 pixels, text colour
  plat::Brush* text_brush = nullptr;
  plat::Brush* background_brush = nullptr;

  // How many times the fonts and the pens and brushes have been made (inspection by tests).
  uint32_t font_builds = 0, pen_builds = 0;

  // Geometry of the current paint: element size, cell width, row height, small character width
  // and height, and the text origin (top-left of cell (0,0)).
  int width = 0, height = 0;
  int cw = 0, rh = 0, sw = 0, sh = 0;
  int origin_x = 0, origin_y = 0;

  // Colours of the current paint, from cell (0,0) of the paint buffer.
  uint32_t text_colour = kDefaultTextColour;
  uint32_t background_colour = kDefaultBackgroundColour;

  // The canvas of the current paint (null outside a paint).
  plat::Canvas* canvas = nullptr;

  // Blink phase: 1 is the half of the second in which blinking cells are shown blank (plain) or
  // in normal video (inverse). 1 when the module is first loaded.
  int blink_phase = 1;
  uint32_t last_blink_tick = 0;  // 32-bit millisecond ticks
  uint32_t last_paint_tick = 0;

  ScreenBuffer paint;  // the renderer's copy of the published buffer
  ScreenArrangement arrangement;  // and of the arrangement published with it
};

// The module's one renderer state.
RenderState& Render();

// Top-left corner of a cell on the element: rows 0-5 on the row grid, the mode line (row 6)
// 3 pixels lower to leave room for the separator.
int CellX(const RenderState& r, int column);
int CellY(const RenderState& r, int row);

// y of the first of the three lines between the page windows and the mode line.
inline int ModeLineTop(const RenderState& r) { return r.origin_y + 6 * r.rh; }
