/*
 * Paints the configuration screen from a ScreenView onto a platform canvas, scaling the 480 x 350
 * design layout to whatever size the canvas has. DrawConfigScreen first calls EnsureTools, which
 * makes the two fixed-pitch fonts again when the size has changed. It then draws through a
 * Painter, which turns design coordinates into pixels and takes its pens and brushes from a small
 * cache keyed by colour. Fonts, pens and brushes all live in one global Tools record that is
 * shared across paints. They stay there until ReleaseScreenDrawing deletes them and resets the
 * record.
 */
#include "screen_draw.h"

#include <cmath>
#include <cstring>

namespace padio {
namespace {

// Colours as Windows colour references (0x00BBGGRR).
constexpr uint32_t kText = 0x3C3C3C;
constexpr uint32_t kPanel = 0xB3B3B3;
constexpr uint32_t kFrame = 0x505050;
constexpr uint32_t kArrow = 0x303030;
constexpr uint32_t kButtonFace = 0x8C8C8C;
constexpr uint32_t kLampLit = 0x30E040;     // green
constexpr uint32_t kCover = 0x2828A0;       // dark red plate
constexpr uint32_t kTriangle = 0x707070;    // grey
constexpr uint32_t kNeedle = 0x00D8F0;      // yellow
constexpr uint32_t kRoseLit = 0x2040F0;     // red-orange
constexpr uint32_t kScale = 0x5A5A5A;
constexpr int kFontHeight = 14, kFontWidth = 8, kBold = 700;
constexpr int kLabelHeight = 11, kLabelWidth = 6;

// Ten of the colours here pass through the cache (kText only sets the text colour), so 16 slots
// leave room for a few more.
constexpr int kCachedColours = 16;

struct Tools {
  int size_w = 0, size_h = 0;
  plat::Font* font = nullptr;
  plat::Font* label = nullptr;
  // Pens and brushes by colour, made once and kept until ReleaseScreenDrawing (an object may
  // not be deleted while a device context holds it selected).
  int colours = 0;
  uint32_t colour[kCachedColours] = {};
  plat::Pen* pen[kCachedColours] = {};
  plat::Brush* brush[kCachedColours] = {};
};
Tools g_tools;

// Finds a colour's slot by linear search and makes its pen (width 1) and brush on first use. Once
// all 16 slots are taken, an unseen colour gets -1, and BrushOf and PenOf then return nullptr.
int ColourSlot(uint32_t colour) {
  for (int i = 0; i < g_tools.colours; ++i)
    if (g_tools.colour[i] == colour) return i;
  if (g_tools.colours == kCachedColours) return -1;
  const int i = g_tools.colours++;
  g_tools.colour[i] = colour;
  g_tools.pen[i] = plat::CreatePen(1, colour);
  g_tools.brush[i] = plat::CreateBrush(colour);
  return i;
}
plat::Brush* BrushOf(uint32_t colour) {
  const int i = ColourSlot(colour);
  return i < 0 ? nullptr : g_tools.brush[i];
}
plat::Pen* PenOf(uint32_t colour) {
  const int i = ColourSlot(colour);
  return i < 0 ? nullptr : g_tools.pen[i];
}

struct Painter {
  plat::Canvas* c;
  double sx, sy;
  // Scales, then rounds to the nearest pixel. On a 960-wide canvas sx is 2, so design x 10.4
  // becomes lround(20.8) = 21.
  int X(double x) const { return static_cast<int>(std::lround(x * sx)); }
  int Y(double y) const { return static_cast<int>(std::lround(y * sy)); }

  void Fill(double x, double y, double w, double h, uint32_t colour) const {
    // Each corner is scaled on its own, so two fills that share a design edge meet on the same
    // pixel, with no gap and no overlap.
    plat::FillRect(c, X(x), Y(y), X(x + w), Y(y + h), BrushOf(colour));
  }
  // The border is four one-design-pixel fills inside the box, so at larger scales its lines
  // thicken with sx and sy.
  void Frame(double x, double y, double w, double h, uint32_t colour) const {
    Fill(x, y, w, 1, colour);
    Fill(x, y + h - 1, w, 1, colour);
    Fill(x, y, 1, h, colour);
    Fill(x + w - 1, y, 1, h, colour);
  }
  void Shape(const double* xy, int n, uint32_t colour) const {
    plat::Point p[8];
    // Points go into a fixed array of 8; every caller here passes 3.
    for (int i = 0; i < n && i < 8; ++i) p[i] = {X(xy[2 * i]), Y(xy[2 * i + 1])};
    // The pen and brush have the same colour, so outline and fill match.
    plat::SelectPen(c, PenOf(colour));
    plat::SelectBrush(c, BrushOf(colour));
    plat::Polygon(c, p, n);
  }
  void Disc(double cx, double cy, double r, uint32_t colour) const {
    plat::SelectPen(c, PenOf(colour));
    plat::SelectBrush(c, BrushOf(colour));
    plat::Ellipse(c, X(cx - r), Y(cy - r), X(cx + r), Y(cy + r));
  }
  // The background is opaque bg, so callers pass the colour lying underneath the text. The text
  // colour is always kText.
  void Text(plat::Font* f, double x, double y, const char* s, uint32_t bg) const {
    plat::SelectFont(c, f);
    plat::SetTextColour(c, kText);
    plat::SetBackColour(c, bg);
    plat::SetBackTransparent(c, false);
    plat::DrawText(c, X(x), Y(y), s, static_cast<int>(std::strlen(s)));
  }
};

void EnsureTools(int w, int h) {
  // Fonts are rebuilt only when the size changes or none exists yet. Heights follow sy and widths
  // follow sx, so a 700-tall canvas gives sy 2 and a 28-pixel main font.
  if (g_tools.size_w == w && g_tools.size_h == h && g_tools.font) return;
  plat::DeleteFont(g_tools.font);
  plat::DeleteFont(g_tools.label);
  const double sx = double(w) / kScreenWidth, sy = double(h) / kScreenHeight;
  g_tools.font = plat::CreateFixedFont(static_cast<int>(std::lround(kFontHeight * sy)),
                                       static_cast<int>(std::lround(kFontWidth * sx)), kBold);
  g_tools.label = plat::CreateFixedFont(static_cast<int>(std::lround(kLabelHeight * sy)),
                                        static_cast<int>(std::lround(kLabelWidth * sx)), kBold);
  g_tools.size_w = w;
  g_tools.size_h = h;
}

// An arrow pair: up arrow in the upper 20 x 13 box, down arrow in the lower one.
void ArrowPair(const Painter& p, double x, double y) {
  // The up arrow's apex is at y+3 and the down arrow's at y+23, mirrored about the split at y+13.
  p.Fill(x, y, 20, 26, kButtonFace);
  p.Frame(x, y, 20, 26, kFrame);
  const double up[] = {x + 10, y + 3, x + 16, y + 10, x + 4, y + 10};
  const double down[] = {x + 4, y + 16, x + 16, y + 16, x + 10, y + 23};
  p.Shape(up, 3, kArrow);
  p.Shape(down, 3, kArrow);
}

void LetterButton(const Painter& p, double x, double y, const char* letter, bool lit) {
  p.Fill(x, y, 25, 35, lit ? kLampLit : kButtonFace);
  p.Frame(x, y, 25, 35, kFrame);
  // The letter's background is the face colour, so a lit lamp shows green behind the letter as
  // well.
  p.Text(g_tools.font, x + 8, y + 10, letter, lit ? kLampLit : kButtonFace);
}

void HatRose(const Painter& p, double x, double y, int picture) {
  // Picture -1 hides the rose and 0 leaves all spokes dark. A picture from 1 to 8 lights spoke
  // picture-1: picture 3 lights d = 2, the east spoke at a = pi/2.
  if (picture < 0) return;
  const double cx = x + 25, cy = y + 22, r = 18;
  p.Disc(cx, cy, r, kButtonFace);
  constexpr double kPi = 3.14159265358979323846;
  for (int d = 0; d < 8; ++d) {
    const double a = d * kPi / 4;  // clockwise from north
    // Each spoke is a thin triangle. Its tip lies r-3 out along (sin a, -cos a), and its base sits
    // 3 either side of the centre along the perpendicular (cos a, sin a).
    const double tx = cx + std::sin(a) * (r - 3), ty = cy - std::cos(a) * (r - 3);
    const double wx = std::cos(a) * 3, wy = std::sin(a) * 3;
    const double spoke[] = {cx + wx, cy + wy, tx, ty, cx - wx, cy - wy};
    p.Shape(spoke, 3, picture == d + 1 ? kRoseLit : kArrow);
  }
  p.Disc(cx, cy, 3, kFrame);
}

}  // namespace

void ReleaseScreenDrawing() {
  plat::DeleteFont(g_tools.font);
  plat::DeleteFont(g_tools.label);
  // Deletes every cached pen and brush and both fonts. Resetting g_tools leaves font null, so the
  // next EnsureTools makes everything again.
  for (int i = 0; i < g_tools.colours; ++i) {
    plat::DeletePen(g_tools.pen[i]);
    plat::DeleteBrush(g_tools.brush[i]);
  }
  g_tools = Tools{};
}

void DrawConfigScreen(plat::Canvas* c, int width, int height, const ScreenView& v) {
  // Nothing is made or drawn for an empty or negative size, which also keeps both scale factors
  // positive.
  if (c == nullptr || width <= 0 || height <= 0) return;
  EnsureTools(width, height);
  // These are the same factors EnsureTools used for the fonts, so text and shapes stay in
  // proportion.
  const Painter p{c, double(width) / kScreenWidth, double(height) / kScreenHeight};

  p.Fill(0, 0, kScreenWidth, kScreenHeight, kPanel);
  p.Frame(0, 0, kScreenWidth, kScreenHeight, kFrame);
  p.Fill(4, 200, kScreenWidth - 8, 1, kFrame);  // channel half above, key half below

  // Channel half.
  p.Text(g_tools.label, 10, 12, "AXIS", kPanel);
  p.Text(g_tools.font, 118, 10, v.channel_title, kPanel);
  p.Text(g_tools.font, 10, 40, v.channel_device, kPanel);
  p.Text(g_tools.label, 10, 72, "AXIS", kPanel);
  p.Text(g_tools.font, 56, 70, v.channel_axis, kPanel);
  p.Text(g_tools.label, 395, 72, "REV", kPanel);
  p.Fill(433, 70, 9, 15, kButtonFace);
  // The single reversed digit sits on its own button-face patch.
  p.Text(g_tools.font, 433, 70, v.reversed, kButtonFace);
  p.Text(g_tools.label, 10, 102, "SENS", kPanel);
  p.Text(g_tools.font, 100, 100, v.sensitivity, kPanel);
  p.Text(g_tools.label, 220, 102, "CENTER", kPanel);
  p.Text(g_tools.font, 300, 100, v.centring, kPanel);
  p.Text(g_tools.label, 10, 132, "FILTER", kPanel);
  p.Text(g_tools.font, 100, 130, v.filter, kPanel);
  p.Text(g_tools.label, 220, 132, "NONLIN", kPanel);
  p.Text(g_tools.font, 300, 130, v.nonlinearity, kPanel);
  // Top-left corners of the 20 x 26 arrow pairs. Those at y 209 and beyond lie in the key half,
  // below the divider at 200.
  const double arrows[][2] = {{448, 4},   {448, 34},  {314, 64},  {161, 94}, {359, 94},
                              {161, 124}, {359, 124}, {448, 209}, {448, 239}, {314, 269}};
  for (const auto& a : arrows) ArrowPair(p, a[0], a[1]);

  // R and S with their lamps, the cover over S while saving is locked.
  LetterButton(p, 398, 104, "R", v.load_lamp);
  LetterButton(p, 444, 104, "S", v.save_lamp);
  // The cover is painted after S and spans 435..475 by 93..143, hiding S's whole 444..469 by
  // 104..139 button.
  if (v.save_cover) {
    p.Fill(435, 93, 40, 50, kCover);
    p.Frame(435, 93, 40, 50, kFrame);
  }

  // The channel's output (triangle) and input (needle) on a scale of about +-150 pixels.
  p.Fill(86, 176, 310, 2, kScale);
  // Ticks every 50 pixels from 91 to 391, centred on 241, along the scale line that runs from 86
  // to 396.
  for (int i = -3; i <= 3; ++i) p.Fill(241 + i * 50, 172, 1, 10, kScale);
  // At shift 0 the triangle's tip (tx + 11) and the needle (nx + 4..nx + 6) both sit on the centre
  // tick at 241. A raw value of 16383 moves the needle about 150 pixels left.
  const double tx = 230 + v.output_shift;
  const double tri[] = {tx + 11, 183, tx + 21, 197, tx + 1, 197};
  p.Shape(tri, 3, kTriangle);
  const double nx = 236 + v.raw_shift;
  p.Fill(nx + 4, 160, 2, 21, kNeedle);

  // Key half.
  p.Text(g_tools.label, 10, 217, "KEY", kPanel);
  p.Text(g_tools.font, 118, 215, v.key_title, kPanel);
  p.Text(g_tools.font, 10, 245, v.key_device, kPanel);
  p.Text(g_tools.label, 10, 277, "BTN", kPanel);
  p.Text(g_tools.font, 56, 275, v.key_button, kPanel);
  p.Fill(365, 270, 40, 18, v.key_pressed ? kLampLit : kButtonFace);
  p.Frame(365, 270, 40, 18, kFrame);
  // "OK" is written only while the key is held; otherwise the lamp stays a blank face.
  if (v.key_pressed) p.Text(g_tools.font, 377, 272, "OK", kLampLit);
  // Each rose's centre lies 25 right of and 22 below its corner, with radius 18, so roses 80 apart
  // do not touch.
  const double roses[4] = {20, 100, 180, 260};
  for (int h = 0; h < 4; ++h) HatRose(p, roses[h], 295, v.hat_rose[h]);
}

}  // namespace padio
