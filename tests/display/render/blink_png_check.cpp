// Checks two pictures of the navigator's gauge taken 500 ms apart: every pixel that differs lies
// in a blinking cell, and every blinking cell has pixels that differ.
//
//   blink_png_check A.png B.png SCRIPT_OUTPUT SCALE
//
// SCRIPT_OUTPUT is simhost's output holding the "attrs" rows of the screen (seven lines of
// "|" + 23 attribute letters + "|"; B and X are the blinking ones). SCALE is the gauge's scale
// (1 for 441 x 142). The cells are placed as the renderer places them with the posix canvas's
// fonts, whose metrics are exactly the requested cell: cw = W / 23, rh = (H - 3) / 7, text
// origin at half the remaining space, the mode line 3 pixels lower; the screen element sits at
// (120, 14) of the gauge and is 199 x 93, both scaled.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include "stb_image.h"

namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  bool Load(const char* path) {
    int channels = 0;
    unsigned char* data = stbi_load(path, &width, &height, &channels, 3);
    if (data == nullptr) return false;
    rgb.assign(data, data + static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    stbi_image_free(data);
    return true;
  }
  bool Same(const Picture& o, int x, int y) const {
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    return rgb[i] == o.rgb[i] && rgb[i + 1] == o.rgb[i + 1] && rgb[i + 2] == o.rgb[i + 2];
  }
};

struct Box {
  int left, top, right, bottom;
  bool Holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// The seven attrs rows: the last seven lines of the form |.......................| .
bool ReadAttrRows(const char* path, std::vector<std::string>* rows) {
  std::ifstream in(path);
  std::string line;
  std::vector<std::string> framed;
  while (std::getline(in, line))
    if (line.size() == 25 && line.front() == '|' && line.back() == '|')
      framed.push_back(line.substr(1, 23));
  if (framed.size() < 7) return false;
  rows->assign(framed.end() - 7, framed.end());
  return true;
}

int Scaled(int v, double scale) { return static_cast<int>(std::lround(v * scale)); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: blink_png_check A.png B.png SCRIPT_OUTPUT SCALE\n");
    return 2;
  }
  Picture a, b;
  if (!a.Load(argv[1]) || !b.Load(argv[2])) {
    std::fprintf(stderr, "cannot read the pictures\n");
    return 2;
  }
  if (a.width != b.width || a.height != b.height) {
    std::fprintf(stderr, "the pictures differ in size\n");
    return 1;
  }
  // The attrs rows are taken before the first picture: the script's last "attrs" lines. The
  // "screen" rows before them have other letters, so the letters B and X pick the blinking cells.
  std::vector<std::string> rows;
  if (!ReadAttrRows(argv[3], &rows)) {
    std::fprintf(stderr, "no attrs rows in %s\n", argv[3]);
    return 2;
  }
  const double scale = std::atof(argv[4]);
  const int ex = Scaled(120, scale), ey = Scaled(14, scale);
  const int w = Scaled(199, scale), h = Scaled(93, scale);
  const int cw = w / 23, rh = (h - 3) / 7;
  const int ox = (w - 23 * cw) / 2, oy = (h - 7 * rh) / 2;
  std::vector<Box> blinking;
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 23; ++c)
      if (rows[r][c] == 'B' || rows[r][c] == 'X') {
        int x = ex + ox + c * cw, y = ey + oy + r * rh + (r == 6 ? 3 : 0);
        blinking.push_back({x, y, x + cw, y + rh});
      }
  if (blinking.empty()) {
    std::fprintf(stderr, "no blinking cells on the screen\n");
    return 1;
  }
  std::vector<int> changed(blinking.size(), 0);
  int outside = 0, total = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      if (a.Same(b, x, y)) continue;
      ++total;
      bool inside = false;
      for (size_t i = 0; i < blinking.size(); ++i)
        if (blinking[i].Holds(x, y)) {
          ++changed[i];
          inside = true;
        }
      if (!inside && outside++ < 10)
        std::fprintf(stderr, "pixel (%d, %d) differs outside the blinking cells\n", x, y);
    }
  int still = 0;
  for (size_t i = 0; i < blinking.size(); ++i)
    if (changed[i] == 0) {
      ++still;
      std::fprintf(stderr, "blinking cell at (%d, %d) did not change\n", blinking[i].left,
                   blinking[i].top);
    }
  std::printf("%zu blinking cells, %d pixels differ, %d outside them, %d cells unchanged\n",
              blinking.size(), total, outside, still);
  return outside == 0 && still == 0 ? 0 : 1;
}
