// One character of the screen drawn at a cell: the font's glyph, or for a few codes a drawn
// symbol (1 Direct-To "D" with its bar, 2 and 3 triangles down and up, 4 small circle, 5 circle
// with a centre dot, 6 filled diamond, 7 the font's ">", '<' and '>' filled arrows, '}' arrow
// with a rising bar, '^' arrow up, '{' corner line, '|' vertical line at the cell's left edge).
//
// Simulator's thread, inside a paint: draws on Render().canvas with the renderer's main font,
// pens and brushes; the text and background colours must already be set for the cell.
#pragma once

#include <cstdint>

// Draws ch with the cell's top-left corner at (x, y), w x h being one cell. inverse picks the
// background pen and brush for the symbols (the text ones otherwise); opaque says whether the
// cell's background is filled (a transparent cell, or one whose left neighbour holds the
// Direct-To symbol, is not).
void DrawCellCharacter(int x, int y, int w, int h, uint8_t ch, bool inverse, bool opaque);

// Diamond of concentric outlines around (cx, cy), half-widths n down to 1, with the current pen.
void DrawDiamondOutlines(int cx, int cy, int n);
