/*
 * Turns a rectangle of a painted picture into text rows. A first pass counts each colour over the
 * rectangle's pixels that lie inside the picture and takes the most frequent colour as background.
 * A second pass marks each cell as '#' or '.' against that background.
 */
#include "picture_text.h"

#include <map>

namespace host {
namespace {

bool Inside(int width, int height, int px, int py) {
  return px >= 0 && py >= 0 && px < width && py < height;
}

}  // namespace

std::vector<std::string> PictureText(const std::vector<uint32_t>& pixels, int width, int height,
                                     int x, int y, int w, int h) {
  std::vector<std::string> rows;
  if (w < 1 || h < 1 || w > kPictureTextMaxSide || h > kPictureTextMaxSide) return rows;
  if (width < 0 || height < 0 || pixels.size() < static_cast<size_t>(width) * height) return rows;
  std::map<uint32_t, int> counts;
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c)
      if (Inside(width, height, x + c, y + r)) ++counts[pixels[(y + r) * width + (x + c)]];
  uint32_t background = 0;
  int best = -1;
  // The map yields colours in ascending order and only a strictly larger count replaces the best,
  // so on a tie the smaller colour value becomes background.
  for (const auto& [colour, n] : counts) {
    if (n > best) {
      best = n;
      background = colour;
    }
  }
  for (int r = 0; r < h; ++r) {
    std::string row = "|";
    for (int c = 0; c < w; ++c) {
      const int px = x + c, py = y + r;
      const bool ink = Inside(width, height, px, py) && pixels[py * width + px] != background;
      row += ink ? '#' : '.';
    }
    rows.push_back(row + "|");
  }
  return rows;
}

}  // namespace host
