/*
 * Paints a gauge's element tree into a 0x00RRGGBB pixel vector and saves it as a PNG. PaintGauge
 * sizes the vector from the gauge and walks the elements from the list's first entry, calling
 * PaintElement on each. PaintElement picks the pixel source by element type and hands it to Blit,
 * which scales by nearest pixel and clips to the picture. String elements are first drawn on a
 * temporary platform surface by PaintString and then copied. WriteGaugePng repacks the pixels into
 * RGB bytes for stb_image_write.
 */
#include "gauge_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "elements.h"
#include "simulator.h"

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "stb_image_write.h"
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace host {
namespace {

// The target of every Blit: the picture's size and the vector it writes into, owned by PaintGauge.
struct Picture {
  int width, height;
  std::vector<uint32_t>* pixels;
};

// Rounds to the nearest pixel, so 7 at scale 1.5 gives 11 (10.5 rounds away from zero).
int Scaled(int v, double scale) { return static_cast<int>(std::lround(v * scale)); }

// Copies a w x h source (stride in pixels) to (x, y), scaled to dw x dh by nearest pixel.
void Blit(Picture* pic, const uint32_t* src, int w, int h, int stride, int x, int y, int dw,
          int dh, bool transparent) {
  // Empty sources or destinations paint nothing.
  if (src == nullptr || w <= 0 || h <= 0 || dw <= 0 || dh <= 0) return;
  for (int j = 0; j < dh; ++j) {
    int py = y + j;
    // Rows and columns outside the picture are skipped one by one, so a partly visible element is
    // clipped, not dropped.
    if (py < 0 || py >= pic->height) continue;
    // The source row is j*h/dh, widened to 64 bits against overflow: h 10 and dh 25 map row 12 to
    // 4.
    size_t sy = static_cast<size_t>(static_cast<int64_t>(j) * h / dh);
    for (int i = 0; i < dw; ++i) {
      int px = x + i;
      if (px < 0 || px >= pic->width) continue;
      size_t sx = static_cast<size_t>(static_cast<int64_t>(i) * w / dw);
      // The top byte is masked off so every stored pixel has the 0x00RRGGBB form.
      uint32_t c = src[sy * static_cast<size_t>(stride) + sx] & 0xFFFFFF;
      // With transparency only pure black is left out, so the picture's earlier pixel shows
      // through.
      if (transparent && c == 0) continue;
      (*pic->pixels)[static_cast<size_t>(py) * static_cast<size_t>(pic->width) +
                     static_cast<size_t>(px)] = c;
    }
  }
}

void PaintString(Picture* pic, const ELEMENT_STRING* s, const InstalledGauge* g) {
  int x = Scaled(s->position.x, g->scale_x), y = Scaled(s->position.y, g->scale_y);
  int w = Scaled(s->box.x, g->scale_x), h = Scaled(s->box.y, g->scale_y);
  // Boxes that scale to nothing or beyond 4096 pixels on a side are not drawn.
  if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return;
  void* dc = plat::CreateSurface(w, h);
  if (dc == nullptr) return;
  plat::Canvas* c = plat::CanvasFromDC(dc);
  plat::Brush* bg = plat::CreateBrush(s->bg_color);
  plat::FillRect(c, 0, 0, w, h, bg);
  const char* text = s->string != nullptr ? s->string : "";
  // At most max_string_length characters are drawn, or 1 when that length is not positive.
  int len = static_cast<int>(strnlen(text, s->max_string_length > 0 ? s->max_string_length : 1));
  // The character cell is laid out at the design size and then scaled with the gauge, so a
  // text that fits its box at the design size fits it at every scale (at 3 and 4 times, the
  // cell measured on the scaled box came out a pixel too wide and a 7-character value such
  // as "-599.32" lost its sign).
  int design_ch = s->box.y - 2 > 4 ? s->box.y - 2 : 4;
  // E.g. a box 14 high gives a design cell of 12; at scale 3 the cell is 36 high and 21 wide
  // (12*3/5 = 7, times 3).
  int ch = std::max(Scaled(design_ch, g->scale_y), 4);
  int cw = std::max(Scaled(design_ch * 3 / 5, g->scale_x), 1);
  plat::Font* f = plat::CreateFixedFont(ch, cw, s->font_weight > 0 ? s->font_weight : 400);
  plat::SelectFont(c, f);
  plat::SetTextColour(c, s->fg_color);
  plat::SetBackTransparent(c, true);
  plat::TextMetrics m = plat::GetTextMetrics(c);
  // The text width assumes every character has the average width, which a fixed-pitch font makes
  // exact.
  int tw = m.ave_char_width * len;
  int tx = 0, ty = (h - m.height) / 2;
  // Right alignment wins when both flag bits are set; with neither the text starts at the left
  // edge.
  if ((s->draw_text_flags & 2) != 0) tx = w - tw;            // right-aligned
  else if ((s->draw_text_flags & 1) != 0) tx = (w - tw) / 2;  // centred
  plat::DrawText(c, tx, ty, text, len);
  int sw = 0, sh = 0, stride = 0;
  const uint32_t* px = plat::SurfacePixels(dc, &sw, &sh, &stride);
  // The surface already has the scaled box size, so it is copied 1:1 and without transparency, the
  // background brush covering the whole box.
  Blit(pic, px, sw, sh, stride, x, y, sw, sh, false);
  plat::ReleaseCanvas(c);
  plat::DeleteFont(f);
  plat::DeleteBrush(bg);
  plat::DestroySurface(dc);
}

void PaintElement(Picture* pic, ELEMENT_HEADER* e, const InstalledGauge* g) {
  if ((e->image_flags & IMAGE_HIDDEN) != 0) return;
  // Elements without a host record are not painted.
  const ElementRecord* r = FindElementRecord(e);
  if (r == nullptr) return;
  int x = Scaled(e->position.x, g->scale_x), y = Scaled(e->position.y, g->scale_y);
  bool transparent = (e->image_flags & IMAGE_USE_TRANSPARENCY) != 0;
  switch (e->element_type) {
    case ELEMENT_TYPE_STATIC_IMAGE:
      if (r->surface != nullptr) {
        // What the panel took at the module's last repaint request, not the live surface.
        if (!r->shown.empty())
          Blit(pic, r->shown.data(), r->shown_width, r->shown_height, r->shown_width, x, y,
               r->shown_width, r->shown_height, false);
      } else {
        // The bitmap is scaled to the element's final image dimensions.
        Blit(pic, r->bitmap.pixels, r->bitmap.width, r->bitmap.height, r->bitmap.width, x, y,
             r->final_image.dim.x, r->final_image.dim.y, transparent);
      }
      break;
    case ELEMENT_TYPE_ICON:
      // An icon with no valid current picture (negative or past the end) paints nothing.
      if (r->picture >= 0 && static_cast<size_t>(r->picture) < r->pictures.size()) {
        const plat::Bitmap& b = r->pictures[static_cast<size_t>(r->picture)];
        Blit(pic, b.pixels, b.width, b.height, b.width, x, y, Scaled(b.width, g->scale_x),
             Scaled(b.height, g->scale_y), transparent);
      }
      break;
    case ELEMENT_TYPE_STRING:
      // The cast relies on the element type saying this header begins an ELEMENT_STRING.
      PaintString(pic, reinterpret_cast<const ELEMENT_STRING*>(e), g);
      break;
    default:
      break;
  }
}

}  // namespace

std::vector<uint32_t> PaintGauge(const InstalledGauge* gauge, int* width, int* height) {
  std::vector<uint32_t> pixels;
  *width = gauge->width;
  *height = gauge->height;
  // The size is reported even when the result is empty, which is how WriteGaugePng tells there is
  // nothing to paint.
  if (gauge->width <= 0 || gauge->height <= 0 || gauge->width > 16384 || gauge->height > 16384)
    return pixels;
  pixels.assign(static_cast<size_t>(gauge->width) * static_cast<size_t>(gauge->height), 0);
  Picture pic{gauge->width, gauge->height, &pixels};
  ELEMENT_HEADER** list = gauge->header->elements_list;
  // The walk starts at the list's first entry only; an empty or missing list leaves a black
  // picture.
  if (list != nullptr && list[0] != nullptr)
    WalkElements(list[0], [&](ELEMENT_HEADER* e) { PaintElement(&pic, e, gauge); });
  return pixels;
}

bool WriteGaugePng(const InstalledGauge* gauge, const std::string& file, std::string* error) {
  int w = 0, h = 0;
  std::vector<uint32_t> pixels = PaintGauge(gauge, &w, &h);
  if (pixels.empty()) {
    *error = "gauge " + gauge->name + " has no size to paint";
    return false;
  }
  // Each pixel becomes three bytes, red from bits 16..23, green from 8..15 and blue from 0..7.
  std::vector<unsigned char> rgb(pixels.size() * 3);
  for (size_t i = 0; i < pixels.size(); ++i) {
    rgb[i * 3] = static_cast<unsigned char>(pixels[i] >> 16);
    rgb[i * 3 + 1] = static_cast<unsigned char>(pixels[i] >> 8);
    rgb[i * 3 + 2] = static_cast<unsigned char>(pixels[i]);
  }
  // stbi_write_png returns 0 on failure; rows are w*3 bytes apart with no padding.
  if (stbi_write_png(file.c_str(), w, h, 3, rgb.data(), w * 3) == 0) {
    *error = "cannot write " + file;
    return false;
  }
  return true;
}

}  // namespace host
