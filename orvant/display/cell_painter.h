// The cell procedure: one cell of the paint buffer drawn at its place with its attributes —
// inverse video, blinking (blank or normal video in the blink phase 1), small characters
// right-aligned in the cell, small packed characters at the small pitch, transparency — and the
// drawn symbols.
//
// Simulator's thread, inside a paint: reads Render().paint and draws on Render().canvas with
// the main font selected.
#pragma once

// Paints cell (row, column) of the paint buffer at its regular place (the mode line 3 pixels
// below the row grid). Positions off the screen are ignored.
void PaintCell(int row, int column);

// Paints cell (row, column) with its top-left corner at y (x from the column); the combined map
// paints its rows without the mode line's drop.
void PaintCellAt(int row, int column, int y);

// Paints count cells of a row from column first, at their regular places.
void PaintCells(int row, int first, int count);
