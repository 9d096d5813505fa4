// The frame of the page windows, drawn over the text in layout modes 1 (split) and 2 (full
// width): the separator above the mode line between two background-coloured lines, the two
// dividers of the mode line's three fields and, in split mode, the divider between the windows.
// Simulator's thread, inside a paint.
#pragma once

#include <cstdint>

// layout: 0 none, 1 split, 2 full width; other values draw nothing.
void DrawFrameLines(int32_t layout);
