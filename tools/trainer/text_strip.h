// Draws the status strip: one line of text on a dark band, in the fixed-pitch font the posix
// drawing backend uses, straight into the window's pixel buffer (0x00RRGGBB). Cairo.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace trainer {

// pixels: the whole buffer, width pixels a row; the band is rows y .. y+height-1.
void DrawStatusStrip(uint32_t* pixels, int width, int y, int height, const std::string& text);

// Draws lines of text without a background from the top of the buffer (rows 0 .. limit_y-1,
// columns 0 .. limit_x-1), line_height pixels a line; lines that do not fit are left out.
void DrawTextLines(uint32_t* pixels, int width, int limit_x, int limit_y, int line_height,
                   const std::vector<std::string>& lines);

}  // namespace trainer
