// A rectangle of a painted gauge as text, for scripts that check what a picture shows: one line
// per pixel row, `#` where the pixel differs from the rectangle's most common colour (the
// background), `.` elsewhere, framed by `|`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

constexpr int kPictureTextMaxSide = 256;

// The rows of the rectangle (x, y, w, h) of a width x height picture; parts outside the picture
// read as background. Empty when w or h is outside 1..kPictureTextMaxSide.
std::vector<std::string> PictureText(const std::vector<uint32_t>& pixels, int width, int height,
                                     int x, int y, int w, int h);

}  // namespace host
