// Compares two pictures of the navigator drawn from the same script, one by the posix (cairo)
// canvas and one by the Windows (GDI) canvas: page_picture_compare A.png B.png [more pairs...].
//
// The rule is the map comparison's (tests/display/map/map_geometry_main.cpp: a drawn pixel
// matches when the other picture has the same kind of pixel near it; at most 1% of the drawn
// pixels of either picture may be without a match), with two allowances for text, whose glyphs
// come from two different fonts (DejaVu Sans Mono stretched to the cell here, Lucida Console or
// its substitute under wine): a pixel is "drawn" when it differs clearly from the screen's
// background colour (grey-level glyph edges and exact glyph colours differ between the
// canvases), and a match may lie within a quarter of a character cell (a glyph's strokes sit
// at other places inside its cell). A cell that is blank in one picture and written or inverse in
// the other, a line of the runway diagram or a frame line in another place, or a missing face
// fails the comparison. Exit 0 when every pair is within the tolerance.
#include <cstdio>
#include <cstdlib>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include "stb_image.h"

namespace {

constexpr int kColumns = 23;             // character cells across the screen
constexpr double kScreenShare = 0.47;    // the screen's share of the gauge's width
constexpr int kDrawnThreshold = 60;      // a channel this far from the background is drawn
constexpr double kMaxUnmatchedShare = 0.01;

struct Picture {
  int w = 0, h = 0;
  std::vector<unsigned char> rgb;
  const unsigned char* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * w + x) * 3]; }
};

bool Load(const char* path, Picture* p) {
  int n = 0;
  unsigned char* data = stbi_load(path, &p->w, &p->h, &n, 3);
  if (data == nullptr) return false;
  p->rgb.assign(data, data + static_cast<size_t>(p->w) * p->h * 3);
  stbi_image_free(data);
  return true;
}

// The most common colour of the middle of the picture: the screen's background.
uint32_t Background(const Picture& p) {
  std::vector<std::pair<uint32_t, int>> counts;
  for (int y = p.h / 4; y < p.h * 3 / 4; y += 2) {
    for (int x = p.w / 3; x < p.w * 2 / 3; x += 2) {
      const unsigned char* c = p.At(x, y);
      const uint32_t v = (uint32_t{c[0]} << 16) | (uint32_t{c[1]} << 8) | c[2];
      bool found = false;
      for (auto& e : counts) {
        if (e.first == v) {
          ++e.second;
          found = true;
          break;
        }
      }
      if (!found && counts.size() < 4096) counts.push_back({v, 1});
    }
  }
  std::pair<uint32_t, int> best{0, 0};
  for (const auto& e : counts) {
    if (e.second > best.second) best = e;
  }
  return best.first;
}

std::vector<unsigned char> DrawnMask(const Picture& p, uint32_t bg) {
  std::vector<unsigned char> m(static_cast<size_t>(p.w) * p.h, 0);
  const int br = (bg >> 16) & 0xFF, bgc = (bg >> 8) & 0xFF, bb = bg & 0xFF;
  for (int y = 0; y < p.h; ++y) {
    for (int x = 0; x < p.w; ++x) {
      const unsigned char* c = p.At(x, y);
      m[static_cast<size_t>(y) * p.w + x] = std::abs(c[0] - br) > kDrawnThreshold ||
                                            std::abs(c[1] - bgc) > kDrawnThreshold ||
                                            std::abs(c[2] - bb) > kDrawnThreshold;
    }
  }
  return m;
}

// Drawn pixels of a with no drawn pixel of b within radius r (a square); *drawn gets a's count.
long Unmatched(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, int w,
               int h, int r, long* drawn) {
  // Summed-area table of b: a square's count in constant time.
  std::vector<long> s(static_cast<size_t>(w + 1) * (h + 1), 0);
  for (int y = 0; y < h; ++y) {
    long row = 0;
    for (int x = 0; x < w; ++x) {
      row += b[static_cast<size_t>(y) * w + x];
      s[static_cast<size_t>(y + 1) * (w + 1) + x + 1] = s[static_cast<size_t>(y) * (w + 1) + x + 1] + row;
    }
  }
  long n = 0;
  *drawn = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!a[static_cast<size_t>(y) * w + x]) continue;
      ++*drawn;
      const int x0 = std::max(0, x - r), y0 = std::max(0, y - r);
      const int x1 = std::min(w, x + r + 1), y1 = std::min(h, y + r + 1);
      const long in = s[static_cast<size_t>(y1) * (w + 1) + x1] - s[static_cast<size_t>(y0) * (w + 1) + x1] -
                      s[static_cast<size_t>(y1) * (w + 1) + x0] + s[static_cast<size_t>(y0) * (w + 1) + x0];
      if (in == 0) ++n;
    }
  }
  return n;
}

bool ComparePair(const char* pa, const char* pb) {
  Picture a, b;
  if (!Load(pa, &a) || !Load(pb, &b) || a.w != b.w || a.h != b.h) {
    std::printf("%s: cannot read two pictures of one size\n", pa);
    return false;
  }
  const int radius = static_cast<int>(a.w * kScreenShare / kColumns / 4);
  const std::vector<unsigned char> ma = DrawnMask(a, Background(a));
  const std::vector<unsigned char> mb = DrawnMask(b, Background(b));
  long drawn_a = 0, drawn_b = 0;
  const long ua = Unmatched(ma, mb, a.w, a.h, radius, &drawn_a);
  const long ub = Unmatched(mb, ma, a.w, a.h, radius, &drawn_b);
  const bool ok = drawn_a > 0 && drawn_b > 0 && ua <= drawn_a * kMaxUnmatchedShare &&
                  ub <= drawn_b * kMaxUnmatchedShare;
  std::printf("%s: drawn %ld / %ld pixels, unmatched %ld / %ld within %d px: %s\n", pa, drawn_a,
              drawn_b, ua, ub, radius, ok ? "same" : "DIFFERENT");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || (argc - 1) % 2 != 0) {
    std::printf("usage: page_picture_compare A.png B.png [A2.png B2.png ...]\n");
    return 2;
  }
  bool ok = true;
  for (int i = 1; i + 1 < argc; i += 2) ok = ComparePair(argv[i], argv[i + 1]) && ok;
  return ok ? 0 : 1;
}
