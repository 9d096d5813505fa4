// Fixed-pitch fonts and text on the posix canvas.
//
// The face is DejaVu Sans Mono. A request is sized the way GDI sizes "Lucida Console": the
// character cell (ascent + descent of the face) is the requested height, every character
// advances by the requested average width (the glyphs are stretched horizontally to match), and
// the text metrics answer those two numbers back. Text arrives as code page 1251 bytes (the
// degree sign 176, Cyrillic letters) and is converted to UTF-8 for cairo; each character is
// placed at its own cell, so a string of n characters always covers n cells.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "posix/canvas_state.h"

namespace plat {

namespace {

constexpr char kFace[] = "DejaVu Sans Mono";
constexpr double kProbeSize = 1000.0;  // size at which the face's proportions are measured
constexpr int kDefaultHeight = 16;     // a device context's font before any is selected
constexpr int kMaxFontSide = 2048;     // larger requests are cut to this many pixels
constexpr int kMaxTextLength = 4096;   // characters drawn from one call at most

cairo_font_options_t* TextOptions() {
  cairo_font_options_t* o = cairo_font_options_create();
  // Grey-level edges on the glyphs only, light hinting, and advances taken from the cell grid
  // rather than the face: the same bytes give the same pixels on every run.
  cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_subpixel_order(o, CAIRO_SUBPIXEL_ORDER_DEFAULT);
  return o;
}

bool EnsureFont(Canvas* c) {
  if (c->font.scaled) return true;
  return MakeFontGlyphs(&c->font, kDefaultHeight, 0, 400);
}

// Code page 1251 bytes to UTF-8. NUL and the other control codes become spaces (nothing in the
// face draws them); bytes the code page leaves undefined become '?'.
std::string ToUtf8(Canvas* c, const char* text, int len) {
  if (c->cp1251 == reinterpret_cast<iconv_t>(-1)) c->cp1251 = iconv_open("UTF-8", "CP1251");
  std::string out;
  out.reserve(static_cast<size_t>(len) * 3);
  for (int i = 0; i < len; ++i) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x20 || b == 0x7F) {
      out.push_back(' ');
      continue;
    }
    if (b < 0x80) {
      out.push_back(static_cast<char>(b));
      continue;
    }
    char in[1] = {static_cast<char>(b)};
    char buf[8];
    char* inp = in;
    char* outp = buf;
    size_t in_left = 1, out_left = sizeof buf;
    if (c->cp1251 != reinterpret_cast<iconv_t>(-1) &&
        iconv(c->cp1251, &inp, &in_left, &outp, &out_left) != size_t(-1) && in_left == 0) {
      out.append(buf, sizeof buf - out_left);
    } else {
      out.push_back('?');
    }
  }
  return out;
}

}  // namespace

bool MakeFontGlyphs(Font* f, int height, int width, int weight) {
  cairo_font_face_t* face = cairo_toy_font_face_create(
      kFace, CAIRO_FONT_SLANT_NORMAL,
      weight >= 600 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_font_options_t* options = TextOptions();
  cairo_matrix_t ctm, m;
  cairo_matrix_init_identity(&ctm);

  // The face's proportions: cell height and character advance per unit of size.
  cairo_matrix_init_scale(&m, kProbeSize, kProbeSize);
  cairo_scaled_font_t* probe = cairo_scaled_font_create(face, &m, &ctm, options);
  cairo_font_extents_t fe;
  cairo_text_extents_t te;
  cairo_scaled_font_extents(probe, &fe);
  cairo_scaled_font_text_extents(probe, "M", &te);
  bool ok = cairo_scaled_font_status(probe) == CAIRO_STATUS_SUCCESS;
  cairo_scaled_font_destroy(probe);
  const double cell = (fe.ascent + fe.descent) / kProbeSize;  // cell height per unit size
  const double advance = te.x_advance / kProbeSize;           // advance per unit size
  if (!ok || cell <= 0.0 || advance <= 0.0) {
    cairo_font_options_destroy(options);
    cairo_font_face_destroy(face);
    return false;
  }

  // GDI: a positive height is the cell height, a negative one the character (em) height, zero
  // the default size; a zero width keeps the face's own proportions.
  int h = height > 0 ? height : height < 0 ? int(std::lround(-double(height) * cell)) : kDefaultHeight;
  h = std::clamp(h, 1, kMaxFontSide);
  const double size_y = h / cell;
  int w = width > 0 ? std::min(width, kMaxFontSide) : std::max(1, int(std::lround(size_y * advance)));
  const double size_x = w / advance;

  cairo_matrix_init_scale(&m, size_x, size_y);
  cairo_scaled_font_t* scaled = cairo_scaled_font_create(face, &m, &ctm, options);
  cairo_font_options_destroy(options);
  cairo_font_face_destroy(face);
  if (cairo_scaled_font_status(scaled) != CAIRO_STATUS_SUCCESS) {
    cairo_scaled_font_destroy(scaled);
    return false;
  }
  f->scaled = scaled;
  f->height = h;
  f->width = w;
  f->ascent = int(std::lround(fe.ascent / kProbeSize * size_y));
  return true;
}

Font* CreateFixedFont(int height, int width, int weight) {
  auto* f = new (std::nothrow) Font{};
  if (f == nullptr) return nullptr;
  if (!MakeFontGlyphs(f, height, width, weight)) {
    delete f;
    return nullptr;
  }
  return f;
}

void DeleteFont(Font* f) {
  if (f == nullptr) return;
  cairo_scaled_font_destroy(f->scaled);
  delete f;
}

void SelectFont(Canvas* c, Font* f) {
  if (c == nullptr || f == nullptr || f->scaled == nullptr) return;
  cairo_scaled_font_reference(f->scaled);
  if (c->font.scaled) cairo_scaled_font_destroy(c->font.scaled);
  c->font = *f;
}

TextMetrics GetTextMetrics(Canvas* c) {
  if (c == nullptr || !EnsureFont(c)) return TextMetrics{0, 0, 0};
  return TextMetrics{c->font.height, c->font.width, c->font.width};
}

void DrawText(Canvas* c, int x, int y, const char* text, int len) {
  if (c == nullptr || text == nullptr || len <= 0 || !EnsureFont(c)) return;
  len = std::min(len, kMaxTextLength);
  const Font& f = c->font;
  // Nothing to do for text wholly off the surface (and no far-away coordinates reach cairo).
  const int64_t right = int64_t(x) + int64_t(len) * f.width, bottom = int64_t(y) + f.height;
  if (x >= c->surface->width || y >= c->surface->height || right <= 0 || bottom <= 0) return;

  if (!c->back_transparent) {  // the cells behind the characters, in the background colour
    cairo_new_path(c->cr);
    cairo_rectangle(c->cr, x, y, double(right - x), f.height);
    SetSourceColour(c->cr, c->back_rgb);
    cairo_fill(c->cr);
  }

  std::string utf8 = ToUtf8(c, text, len);
  cairo_glyph_t* glyphs = nullptr;
  int count = 0;
  if (cairo_scaled_font_text_to_glyphs(f.scaled, 0.0, 0.0, utf8.c_str(), int(utf8.size()),
                                       &glyphs, &count, nullptr, nullptr,
                                       nullptr) != CAIRO_STATUS_SUCCESS) {
    return;
  }
  const double baseline = double(y) + f.ascent;
  for (int i = 0; i < count; ++i) {
    // One glyph per character (the face has no ligatures): glyph i sits in cell i.
    glyphs[i].x = count == len ? double(x) + double(i) * f.width : double(x) + glyphs[i].x;
    glyphs[i].y = baseline;
  }
  cairo_set_scaled_font(c->cr, f.scaled);
  SetSourceColour(c->cr, c->text_rgb);
  cairo_show_glyphs(c->cr, glyphs, count);
  cairo_glyph_free(glyphs);
}

}  // namespace plat
