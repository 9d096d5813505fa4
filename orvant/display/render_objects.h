// The renderer's drawing objects: the two fixed-pitch fonts, made again only when the screen
// element's size changes, and the pens and brushes, made again only when the screen's colours
// change. Simulator's thread only.
#pragma once

#include <cstdint>

#include "display/render_state.h"

// Cell sizes from the element size: cw = W / 23, rh = (H - 3) / 7, small width sw = cw * 0.67 + 1,
// small height sh = rh * 0.72 + 1 (all truncated). Writes them into r.
void ComputeCellSizes(RenderState* r, int width, int height);

// When the element size differs from the one the fonts were made for, deletes the old fonts and
// makes the main font (cell height rh, average width cw, weight 500) and the small font (sh, sw).
// A size too small for one pixel per cell leaves both fonts null.
void EnsureFonts(RenderState* r, int width, int height);

// When the colour pair differs from the one the pens and brushes were made for (or none were
// made yet), deletes them and makes the background and text pens (1 pixel), the wide text pen
// (2 pixels) and the text and background brushes.
void EnsurePensAndBrushes(RenderState* r, uint32_t text_colour, uint32_t background_colour);

// Deletes every font, pen and brush and forgets the size and colours they were made for.
void ReleaseDrawingObjects(RenderState* r);
