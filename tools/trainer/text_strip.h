// Draws the status strip: one line of text on a dark band, in the fixed-pitch font the posix
// drawing backend uses, straight into the window's pixel buffer (0x00RRGGBB). Cairo.
#pragma once

#include <cstdint>
#include <string>

namespace trainer {

// pixels: the whole buffer, width pixels a row; the band is rows y .. y+height-1.
void DrawStatusStrip(uint32_t* pixels, int width, int y, int height, const std::string& text);

}  // namespace trainer
